import Guide

CategoryPlaceholder {
    t: Lang.th
    area: "ai"
    category: 3
    menus: menus
    homeOperation: "gotoMainTH"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainTh"
    }
}
