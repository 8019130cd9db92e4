import Guide

CategoryPlaceholder {
    t: Lang.en
    area: "ai"
    category: 2
    menus: menus
    homeOperation: "gotoMainEN"

    Controller {
        id: menus
        className: "ScenceLodingPhuMainEN"
    }
}
