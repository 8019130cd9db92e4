import Guide

CategoryPlaceholder {
    t: Lang.th
    area: "ai"
    category: 1
    menus: menus
    homeOperation: "gotoMainTH"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainTh"
    }
}
