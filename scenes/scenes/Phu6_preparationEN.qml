import Guide

CategoryPlaceholder {
    t: Lang.en
    area: "phu"
    category: 6
    menus: menus
    homeOperation: "gotoMainEN"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainEN"
    }
}
