import Guide

TopicPage {
    className: "ControlPhu1_NatureEN"
    t: Lang.en
    area: "phu"
    category: 1
    sceneName: "Phu1_NatureEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { caption: "Halabala Forest", picture: 0 },
        { caption: "Power Plant Waterfall", picture: 1 },
        { caption: "Pusala Mist Viewpoint", picture: 2 },
        { caption: "Pha Pob Son Cliff", picture: 3 },
        { caption: "Krapong Giant Tree", picture: 4 }
    ]
    pictures: [
        { source: "nature_phu_1_halabala_hornbill.svg", caption: "Halabala Forest" },
        { source: "nature_phu_2_power_plant_waterfall.svg", caption: "Power Plant Waterfall" },
        { source: "nature_phu_3_pusala_viewpoint.svg", caption: "Pusala Mist Viewpoint" },
        { source: "nature_phu_4_pha_pob_son.svg", caption: "Pha Pob Son Cliff" },
        { source: "nature_phu_5_krapong_tree.svg", caption: "Krapong Giant Tree" }
    ]
}
