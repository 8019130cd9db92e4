import Guide

TopicPage {
    className: "Ai6_ReadyTh"
    t: Lang.th
    pictures: [
        Picture { source: "ready_ai_1_hiking.svg"
                  caption: "เดินป่า"
                  topic: "Hiking1" },
        Picture { source: "ready_ai_2_rafting.svg"
                  caption: "ล่องแก่ง"
                  topic: "Rafting2" },
        Picture { source: "ready_ai_3_sea_of_fog.svg"
                  caption: "ชมทะเลหมอก"
                  topic: "SeeofFog3" },
        Picture { source: "ready_ai_4_bird_watching.svg"
                  caption: "ดูนก"
                  topic: "BirdWatching4" },
        Picture { source: "ready_ai_5_climbing.svg"
                  caption: "ปีนเขา"
                  topic: "Climbing5" },
        Picture { source: "ready_ai_6_fishing.svg"; caption: "ตกปลา"; topic: "Fishing6" }
    ]
}
