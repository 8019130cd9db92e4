import Guide

CategoryPlaceholder {
    t: Lang.en
    area: "phu"
    category: 1
    menus: menus
    homeOperation: "gotoMainEN"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainEN"
    }
}
