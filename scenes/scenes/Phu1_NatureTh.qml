import Guide

TopicPage {
    className: "ControlPhu1_NatureTH"
    t: Lang.th
    pictures: [
        Picture { source: "nature_phu_1_halabala_hornbill.svg"
                  caption: "ป่าฮาลาบาลา"
                  topic: "halabala1" },
        Picture { source: "nature_phu_2_power_plant_waterfall.svg"
                  caption: "น้ำตกโรงไฟฟ้าเหมืองทอง"
                  topic: "water2" },
        Picture { source: "nature_phu_3_pusala_viewpoint.svg"
                  caption: "จุดชมทะเลหมอกภูศาลา"
                  topic: "pusala3" },
        Picture { source: "nature_phu_4_pha_pob_son.svg"
                  caption: "ผาสน"
                  topic: "papb4" },
        Picture { source: "nature_phu_5_krapong_tree.svg"
                  caption: "ต้นกระพง"
                  topic: "tonkapong5" }
    ]
}
