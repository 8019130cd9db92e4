import Guide

CategoryPlaceholder {
    t: Lang.th
    area: "ai"
    category: 2
    menus: menus
    homeOperation: "gotoMainTH"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainTh"
    }
}
