import Guide

TopicPage {
    className: "Ai6_ReadyMy"
    t: Lang.my
    pictures: [
        Picture { source: "ready_ai_1_hiking.svg"; caption: "Merentas Hutan"; topic: "Hiking1" },
        Picture { source: "ready_ai_2_rafting.svg"; caption: "Berakit"; topic: "Rafting2" },
        Picture { source: "ready_ai_3_sea_of_fog.svg"
                  caption: "Laut Kabus"
                  topic: "SeeofFog3" },
        Picture { source: "ready_ai_4_bird_watching.svg"
                  caption: "Memerhati Burung"
                  topic: "BirdWatching4" },
        Picture { source: "ready_ai_5_climbing.svg"; caption: "Mendaki"; topic: "Climbing5" },
        Picture { source: "ready_ai_6_fishing.svg"; caption: "Memancing"; topic: "Fishing6" }
    ]
}
