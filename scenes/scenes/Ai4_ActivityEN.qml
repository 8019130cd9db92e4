import Guide

TopicPage {
    className: "Ai4_ActivityEN"
    t: Lang.en
    pictures: [
        Picture { source: "activity_ai_1_hiking.svg"; caption: "Hiking"; topic: "Hiking1" },
        Picture { source: "activity_ai_2_rafting.svg"
                  caption: "Rafting on the Pattani River"
                  topic: "Rafting2" },
        Picture { source: "activity_ai_3_sea_of_mist_dawn.svg"
                  caption: "Sea of Mist at Dawn"
                  topic: "SeaofMist3" },
        Picture { source: "activity_ai_4_bird_watching.svg"
                  caption: "Bird Watching"
                  topic: "BirdWatching4" },
        Picture { source: "activity_ai_5_boat_trip.svg"
                  caption: "Boat Trip on the Bang Lang Dam"
                  topic: "Sailing5" }
    ]
}
