import Guide

TopicPage {
    className: "ControlPhu3_TeskalEN"
    t: Lang.en
    area: "phu"
    category: 3
    sceneName: "Phu3_ImportantEventsEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { caption: "Bun Bang Fai Rocket Festival", picture: 0 },
        { caption: "Sample Farm", picture: 1 },
        { caption: "Gold Panning", picture: 2 }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "Bun Bang Fai Rocket Festival" },
        { source: "events_phu_2_sample_farm.svg", caption: "Sample Farm" },
        { source: "events_phu_3_gold_panning.svg", caption: "Gold Panning" }
    ]
}
