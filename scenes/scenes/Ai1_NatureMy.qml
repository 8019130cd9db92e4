import Guide

CategoryPlaceholder {
    t: Lang.my
    area: "ai"
    category: 1
    menus: menus
    homeOperation: "gotoMainMY"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainMy"
    }
}
