import Guide

CategoryPlaceholder {
    t: Lang.my
    area: "phu"
    category: 4
    menus: menus
    homeOperation: "gotoMainMY"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainMy"
    }
}
