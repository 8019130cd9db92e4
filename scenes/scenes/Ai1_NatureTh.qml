import Guide

TopicPage {
    className: "ControlAi1_NatureTh"
    t: Lang.th
    area: "ai"
    category: 1
    sceneName: "Ai1_NatureTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAiTh"
    topics: [
        { caption: "ป่าฮาลาบาลา", picture: 0 },
        { caption: "น้ำตกเฉลิมพระเกียรติ", picture: 1 },
        { caption: "ทะเลหมอกอัยเยอร์เวง", picture: 2 },
        { caption: "ต้นไม้ยักษ์", picture: 3 },
        { caption: "บ่อน้ำพุร้อน", picture: 4 },
        { caption: "จุดชมทะเลหมอกฆูนุงซีลีปัต", picture: 5 },
        { caption: "น้ำตกละอองรุ้ง", picture: 6 }
    ]
    pictures: [
        { source: "nature_ai_1_halabala.svg", caption: "ป่าฮาลาบาลา" },
        { source: "nature_ai_2_chaloemprakiat.svg", caption: "น้ำตกเฉลิมพระเกียรติ" },
        { source: "nature_ai_3_sea_of_mist.svg", caption: "ทะเลหมอกอัยเยอร์เวง" },
        { source: "nature_ai_4_gigantic_tree.svg", caption: "ต้นไม้ยักษ์" },
        { source: "nature_ai_5_hot_spring.svg", caption: "บ่อน้ำพุร้อน" },
        { source: "nature_ai_6_gunung_silipat.svg", caption: "จุดชมทะเลหมอกฆูนุงซีลีปัต" },
        { source: "nature_ai_7_laong_rung.svg", caption: "น้ำตกละอองรุ้ง" }
    ]
}
