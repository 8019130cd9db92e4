import Guide

CategoryPlaceholder {
    t: Lang.my
    area: "ai"
    category: 6
    menus: menus
    homeOperation: "gotoMainMY"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainMy"
    }
}
