import Guide

CategoryPlaceholder {
    t: Lang.th
    area: "phu"
    category: 2
    menus: menus
    homeOperation: "gotoMainTH"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainTh"
    }
}
