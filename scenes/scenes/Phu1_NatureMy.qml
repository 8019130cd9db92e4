import Guide

TopicPage {
    className: "ControlPhu1_NatureMy"
    t: Lang.my
    area: "phu"
    category: 1
    sceneName: "Phu1_NatureMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainPhuMy"
    topics: [
        { caption: "Hutan Halabala", picture: 0 },
        { caption: "Air Terjun Loji Janakuasa", picture: 1 },
        { caption: "Sudut Pandangan Kabus Pusala", picture: 2 },
        { caption: "Tebing Pha Pob Son", picture: 3 },
        { caption: "Pokok Gergasi Krapong", picture: 4 }
    ]
    pictures: [
        { source: "nature_phu_1_halabala_hornbill.svg", caption: "Hutan Halabala" },
        { source: "nature_phu_2_power_plant_waterfall.svg", caption: "Air Terjun Loji Janakuasa" },
        { source: "nature_phu_3_pusala_viewpoint.svg", caption: "Sudut Pandangan Kabus Pusala" },
        { source: "nature_phu_4_pha_pob_son.svg", caption: "Tebing Pha Pob Son" },
        { source: "nature_phu_5_krapong_tree.svg", caption: "Pokok Gergasi Krapong" }
    ]
}
