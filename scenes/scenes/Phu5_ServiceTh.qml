import Guide

CategoryPlaceholder {
    t: Lang.th
    area: "phu"
    category: 5
    menus: menus
    homeOperation: "gotoMainTH"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainTh"
    }
}
