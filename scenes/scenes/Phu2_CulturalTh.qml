import Guide

TopicPage {
    className: "ControlPhu2_CulturalTh"
    t: Lang.th
    area: "phu"
    category: 2
    sceneName: "Phu2_CulturalTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { caption: "เหมืองทองคำเก่า", picture: 0 },
        { caption: "วัดท่ามกลางทะเลหมอกยามเช้า", picture: 1 },
        { caption: "หลักเขตแดน", picture: 2 },
        { caption: "ศาลเจ้าแม่", picture: 3 }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "เหมืองทองคำเก่า" },
        { source: "culture_phu_2_temple.svg", caption: "วัดท่ามกลางทะเลหมอกยามเช้า" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "หลักเขตแดน" },
        { source: "culture_phu_4_shrine.svg", caption: "ศาลเจ้าแม่" }
    ]
}
