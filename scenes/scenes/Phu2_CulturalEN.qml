import Guide

CategoryPlaceholder {
    t: Lang.en
    area: "phu"
    category: 2
    menus: menus
    homeOperation: "gotoMainEN"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainEN"
    }
}
