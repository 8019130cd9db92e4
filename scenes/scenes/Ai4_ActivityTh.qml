import Guide

TopicPage {
    className: "Ai4_ActivityTh"
    t: Lang.th
    pictures: [
        Picture { source: "activity_ai_1_hiking.svg"
                  caption: "เดินป่า"
                  topic: "Hiking1" },
        Picture { source: "activity_ai_2_rafting.svg"
                  caption: "ล่องแก่งแม่น้ำปัตตานี"
                  topic: "Rafting2" },
        Picture { source: "activity_ai_3_sea_of_mist_dawn.svg"
                  caption: "ทะเลหมอกยามเช้า"
                  topic: "SeaofMist3" },
        Picture { source: "activity_ai_4_bird_watching.svg"
                  caption: "ดูนก"
                  topic: "BirdWatching4" },
        Picture { source: "activity_ai_5_boat_trip.svg"
                  caption: "ล่องเรือเขื่อนบางลาง"
                  topic: "Sailing5" }
    ]
}
