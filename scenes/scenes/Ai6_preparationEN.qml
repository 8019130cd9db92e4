import Guide

TopicPage {
    className: "Ai6_ReadyEN"
    t: Lang.en
    pictures: [
        Picture { source: "ready_ai_1_hiking.svg"; caption: "Hiking"; topic: "Hiking1" },
        Picture { source: "ready_ai_2_rafting.svg"; caption: "Rafting"; topic: "Rafting2" },
        Picture { source: "ready_ai_3_sea_of_fog.svg"; caption: "Sea of Mist"; topic: "SeeofFog3" },
        Picture { source: "ready_ai_4_bird_watching.svg"
                  caption: "Bird Watching"
                  topic: "BirdWatching4" },
        Picture { source: "ready_ai_5_climbing.svg"; caption: "Climbing"; topic: "Climbing5" },
        Picture { source: "ready_ai_6_fishing.svg"; caption: "Fishing"; topic: "Fishing6" }
    ]
}
