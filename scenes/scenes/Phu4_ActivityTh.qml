import Guide

TopicPage {
    className: "Phu4_ActivityTh"
    t: Lang.th
    area: "phu"
    category: 4
    sceneName: "Phu4_ActivityTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { caption: "เดินไปภูศาลา", picture: 0 },
        { caption: "เดินขึ้นผาสน", picture: 1 },
        { caption: "พายเรือคายัคแม่น้ำสายบุรี", picture: 2 },
        { caption: "ล่องแพไม้ไผ่บ้านไอปาโจ", picture: 3 },
        { caption: "ดูนกเงือก", picture: 4 }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "เดินไปภูศาลา" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "เดินขึ้นผาสน" },
        { source: "activity_phu_3_kayak.svg", caption: "พายเรือคายัคแม่น้ำสายบุรี" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "ล่องแพไม้ไผ่บ้านไอปาโจ" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "ดูนกเงือก" }
    ]
}
