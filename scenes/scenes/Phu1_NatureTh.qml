import Guide

TopicPage {
    className: "ControlPhu1_NatureTH"
    t: Lang.th
    area: "phu"
    category: 1
    sceneName: "Phu1_NatureTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { caption: "ป่าฮาลาบาลา", picture: 0 },
        { caption: "น้ำตกโรงไฟฟ้าเหมืองทอง", picture: 1 },
        { caption: "จุดชมทะเลหมอกภูศาลา", picture: 2 },
        { caption: "หน้าผาชมทะเลหมอก (Pha Pob Son)", picture: 3 },
        { caption: "ต้นกระพง", picture: 4 }
    ]
    pictures: [
        { source: "nature_phu_1_halabala_hornbill.svg", caption: "ป่าฮาลาบาลา" },
        { source: "nature_phu_2_power_plant_waterfall.svg", caption: "น้ำตกโรงไฟฟ้าเหมืองทอง" },
        { source: "nature_phu_3_pusala_viewpoint.svg", caption: "จุดชมทะเลหมอกภูศาลา" },
        { source: "nature_phu_4_pha_pob_son.svg", caption: "หน้าผาชมทะเลหมอก (Pha Pob Son)" },
        { source: "nature_phu_5_krapong_tree.svg", caption: "ต้นกระพง" }
    ]
}
