import Guide

TopicPage {
    className: "Ai4_ActivityMy"
    t: Lang.my
    pictures: [
        Picture { source: "activity_ai_1_hiking.svg"; caption: "Merentas Hutan"; topic: "Hiking1" },
        Picture { source: "activity_ai_2_rafting.svg"
                  caption: "Berakit di Sungai Pattani"
                  topic: "Rafting2" },
        Picture { source: "activity_ai_3_sea_of_mist_dawn.svg"
                  caption: "Laut Kabus pada Waktu Subuh"
                  topic: "SeaofMist3" },
        Picture { source: "activity_ai_4_bird_watching.svg"
                  caption: "Memerhati Burung"
                  topic: "BirdWatching4" },
        Picture { source: "activity_ai_5_boat_trip.svg"
                  caption: "Bot di Empangan Bang Lang"
                  topic: "Sailing5" }
    ]
}
