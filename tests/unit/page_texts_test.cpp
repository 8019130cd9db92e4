#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fakes.h"

// What the category pages show: each topic is opened through its registered class, as
// a tap on its control does, on fake scene elements, and the texts its slots then hold
// are compared with the guide's texts, byte for byte.

using testing_support::FakeElement;
using testing_support::Harness;

namespace {

// A page class bound to fake elements: every panel, picture and text slot it names.
class ShownPage {
  public:
    explicit ShownPage(const std::string& cls) : cls_(testing_support::systemClasses().find(cls)) {
        if (cls_ == nullptr) return;
        instance_ = cls_->create();
        for (const auto& field : cls_->fields) {
            platform::FieldValue value;
            const std::size_t count =
                field.kind == platform::FieldKind::ViewArray ? field.minLength : 1;
            for (std::size_t i = 0; i < count; ++i) {
                elements_.push_back(std::make_unique<FakeElement>());
                value.elements.push_back(elements_.back().get());
            }
            if (field.kind == platform::FieldKind::Text)
                slots_[field.name] = elements_.back().get();
            field.bind(*instance_, value);
        }
        h_.dispatcher.run("start",
                          [&](platform::Step step) { cls_->sceneStart(*instance_, step); });
    }

    bool known() const { return cls_ != nullptr; }

    // The topics in the order the page lists them: each operation that sets texts.
    std::vector<const platform::OperationInfo*> topics() const {
        std::vector<const platform::OperationInfo*> list;
        for (const auto& op : cls_->operations) {
            if (!op.texts.empty()) list.push_back(&op);
        }
        return list;
    }

    // Opens the topic, as a tap on its control does; its slots' texts, by slot name.
    std::map<std::string, std::string> open(const platform::OperationInfo& topic) {
        h_.dispatcher.run(topic.name, [&](platform::Step step) { topic.call(*instance_, step); });
        std::map<std::string, std::string> shown;
        for (const std::string& slot : topic.texts) shown[slot] = slots_.at(slot)->text();
        return shown;
    }

    // What `slot` shows once the topic that sets it is open; a failure where no topic
    // of the page sets it.
    std::string showing(const std::string& slot) {
        for (const platform::OperationInfo* topic : topics()) {
            for (const std::string& name : topic->texts) {
                if (name == slot) return open(*topic).at(slot);
            }
        }
        ADD_FAILURE() << cls_->name << " has no topic that sets " << slot;
        return {};
    }

  private:
    Harness h_;
    const platform::ClassInfo* cls_;
    std::unique_ptr<platform::Controller> instance_;
    std::vector<std::unique_ptr<FakeElement>> elements_;
    std::map<std::string, FakeElement*> slots_;
};

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::size_t bareLineFeeds(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++count;
    }
    return count;
}

// The guide's texts as written, each with every slot of its page that shows it.
struct QuotedText {
    const char* cls;
    std::vector<std::string> slots;
    std::string_view text;
};

const QuotedText kQuoted[] = {
    {"ControlAi1_NatureEN",
     {"text_Feature1"},
     "Feature\r\n\r\nIt’s the wildest and biggest rainforest of Malay Peninsular\r\n\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Torist1"},
     "Tourist information\r\n\r\nIt’s suitable for field trip, camping and hiking.\r\n\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Contact1"},
     "Contact person\r\n\r\nBorder Patrol Police Company (BPP) 445\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Feature1"},
     "Ciri-ciri\r\n\r\nHutan subur hijau (Evergreen) yang luas dan terbesar di Semenanjung Tanah "
     "Melayu\r\n\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Torist1"},
     "Maklumat Pelancong\r\n\r\nSesuai untuk perjalanan atau lawatan sambal belajar, aktiviti "
     "berkhemah dan kembara\r\n\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Contact1"},
     "Pejabat perhubungan\r\n\r\nKem Polis Patroli Sempadan (Polis Sempadan) 445\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Feature1"},
     "ลักษณะ\r\n\r\nเป็นป่าดิบชื้นที่กว้างขวางและใหญ่ที่สุดในคาบสมุทรมลายู \r\n\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Torist1"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nเหมาะแก่การทัศนศึกษา ค่ายพักแรมและกิจกรรมเดินป่า\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Contact1"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกองร้อย ตำรวจชายแดน (ตชด.)445\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5", "text_Contact6",
      "text_Contact7"},
     "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
     "Aiyerweng, Betong, Yala 95110\r\nTel.0-7328-5111\r\nFax.0-7328-5072\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Contact2"},
     "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
     "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks  0-7328-5072\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Contact3", "text_Contact4", "text_Contact5", "text_Contact6", "text_Contact7"},
     "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
     "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Contact2"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110\r\nโทรศัพท์ 0-7328-5111 \r\nโทรสาร 0-7328-5072\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Contact3"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110 \r\nโทรศัพท์  0-7328-5111 \r\nโทรสาร  0-7328-5072\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Contact4", "text_Contact6", "text_Contact7"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110 \r\nโทรศัพท์ 0-7328-5111 \r\nโทรสาร 0-7328-5072\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Contact5"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์ 0-7328-5111 โทรสาร 0-7328-5072 \r\n"},
    {"ControlPhu1_NatureEN",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5"},
     "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
     "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726 \r\n"},
    {"ControlPhu1_NatureMy",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5"},
     "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
     "Sukirin Narathiwas 96190 \r\nTel.073-709725, 073-709726\r\n"},
    {"ControlPhu1_NatureTH",
     {"text_Contact1"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
     "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n"},
    {"ControlPhu1_NatureTH",
     {"text_Contact2"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, 96190 "
     "\r\nโทรศัพท์ 073-709725, 073-709726\r\n"},
    {"ControlPhu1_NatureTH",
     {"text_Contact3", "text_Contact4", "text_Contact5"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทอง อำเภอสุคิริน จังหวัดนราธิวาส, 96190 "
     "\r\nโทรศัพท์ 073-709725, 073-709726\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Feature3"},
     "Feature\r\n\r\nIt’s the most famous mist viewpoint in the southern part of Thailand. With a "
     "height of 2,038 meters above sea level, tourists can enjoy misty sea view from both east and "
     "west sides.\n\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Feature3"},
     "Ciri-ciri\r\n\r\nMenjadi sudut pandangan yang paling indah untuk melihat kabus di selatan "
     "Thai, dengan ketinggian kira-kira 2,038 kaki di atas paras laut, boleh melihat kedua-dua "
     "bahagian, bahagian timur dan bahagian barat.\n\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Feature3"},
     "ลักษณะ\r\n\r\nเป็นจุดชมทะเลหมอกที่สวยที่สุดในภาคใต้ มีความสูงกว่าระดับน้ำทะเลประมาณ 2,038 ฟุต "
     "สามารถชมวิวได้ทั้งด้านทิศตะวันออกและทิศตะวันตก\n\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Torist2"},
     "Tourist information\r\n\r\nIt’s suitable for travel all the year round.\r\n\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Torist3"},
     "Tourist information\r\n\r\nSuitable for travel all the year round\r\n\r\n"},
    {"ControlAi1_NatureEN",
     {"text_Torist4", "text_Torist5"},
     "Tourist information\r\n\r\nIt’s suitable for travel all the year round.\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Torist2", "text_Torist3"},
     "Maklumat Pelancong\r\n\r\nBoleh melancong sepanjang tahun\r\n\r\n"},
    {"ControlAi1_NatureMy", {"text_Torist4"}, "Maklumat Pelancong\r\n\r\n -\r\n"},
    {"ControlAi1_NatureMy",
     {"text_Torist5", "text_Torist7"},
     "Maklumat Pelancong\r\n\r\nBoleh melancong sepanjang tahun\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Torist2", "text_Torist3"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nสามารถเที่ยวได้ตลอดทั้งปี\r\n\r\n"},
    {"ControlAi1_NatureTh", {"text_Torist4"}, "ข้อมูลนักท่องเที่ยว\r\n\r\n สามารถเที่ยวได้ตลอดทั้งปี\r\n"},
    {"ControlAi1_NatureTh",
     {"text_Torist5", "text_Torist7"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nเที่ยวได้ตลอดปี\r\n"},
    {"ControlPhu1_NatureEN",
     {"text_Feature5"},
     "Feature\r\n\r\nKrapong or Sompong Giant Tree is a hundred-year-old tree with 30 meters high "
     "and 25 meters in perimeter or 27 men’s embrace. Its roots spread out covering 4 meters area. "
     "It was registered as 1 of 65 notable trees of the nation.\r\n\r\n"},
    {"ControlPhu1_NatureEN",
     {"text_Torist5"},
     "Tourist information\r\n\r\nIt’s about 200 meters from the main road.\r\n"},
    {"ControlPhu1_NatureMy",
     {"text_Feature5"},
     "Ciri-ciri\r\n\r\nPokok gergasi Krapong atau Sompong merupakan pokok yang berusia lebih "
     "daripada 100 tahun dengan ketinggian 30 meter dan 25 meter dalam perimeter atau lebih kurang "
     "27 pemeluk lelaki dewasa. Akarnya merebak meliputi kawasan seluas 4 meter. Ia didaftarkan "
     "sebagai 1 daripada 65 pokok yang terkemuka di Negara ini.\r\n\r\n"},
    {"ControlPhu1_NatureMy",
     {"text_Torist5"},
     "Maklumat pelancongan\r\n\r\nLebih kurang 200 meters dari jalan.\r\n"},
    {"ControlPhu1_NatureTH",
     {"text_Feature5"},
     "ลักษณะ\r\n\r\n‘ต้นกระพง’ หรือ ‘ต้นสมพง’ เป็นไม้ยืนต้นสูงกว่า 30 เมตร ผิวสีเทาอมชมพู อายุร้อยกว่าปี ยืนตระหง่าน "
     "เเผ่รากขนาดใหญ่ใกลถึง 4 เมตร ขนาด 27 คนโอบ ได้รับการขึ้นทะเบียนเป็น 1 ใน 65 ต้นไม้สำคัญของชาติ\r\n\r\n"},
    {"ControlPhu1_NatureTH", {"text_Torist5"}, "ข้อมูลนักท่องเที่ยว\r\n\r\nห่างจากถนนเพียง 200 เมตร\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Feature2"},
     "Feature\r\n\r\nThe museum exhibits the historical Malaya communist party photographs, their "
     "equipment, appliances and instruments of that time\r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Torist2"},
     "Tourist information\r\n\r\nIt’s located in Chulaphon Phattana 10 village\r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Feature3"},
     "Feature\r\n\r\nThe museum exhibits the historical Malaya communist party photographs, their "
     "equipment, appliances and instruments of that time \r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Torist3"},
     "Tourist information\r\n\r\nIt’s is located in Chulaphon Phattana 10 village\r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Contact3"},
     "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
     "Aiyerweng, Betong, Yala 95110\r\nTel. 0 - 7328 - 5111\r\nFax. 0 - 7328 - 5072\r\n"},
    {"ControlAi2_CulturalMy", {"text_Feature3"}, "Ciri-ciri\r\n\r\n Memorial Pewira  \r\n\r\n"},
    {"ControlAi2_CulturalMy",
     {"text_Torist3"},
     "Maklumat Pelancong\r\n\r\n Di desa Chulabhorn Pattana 10 *\r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Feature4"},
     "ลักษณะ\r\n\r\nสร้างขึ้นเพื่อรำลึกถึงสมาชิกที่ร่วมกันต่อต้านการคุกคามของชาติล่าอาณานิคมในประเทศมาลายา\r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Torist3", "text_Torist4"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\n อยู่ในหมู่บ้านจุฬาภรณ์พัฒนา10 \r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Contact4"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\n องค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110 โทรศัพท์  0-7328-5111 โทรสาร 0-7328-5072\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Feature4"},
     "Feature\r\n\r\nThe hanging bridge made from wood, crossing Pattani river is still used now. "
     "\r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Torist4"},
     "Tourist information\r\n\r\nTourists are able to  walk down from the sea of mist viewpoint to "
     "the bridge \r\n\r\n"},
    {"ControlAi2_CulturalEN",
     {"text_Contact4"},
     "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
     "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n"},
    {"ControlAi2_CulturalMy",
     {"text_Feature4"},
     "Ciri-ciri\r\n\r\nJambatan melintasi Sungai Pattani, dibina daripada kayu, kini masih "
     "digugunakan untuk lalu lintas\r\n\r\n"},
    {"ControlAi2_CulturalMy",
     {"text_Torist4"},
     "Maklumat Pelancong\r\n\r\nBoleh berjalan dari tempat sudut pandangan untuk melihat laut "
     "kabus\r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Feature5"},
     "ลักษณะ\r\n\r\nเป็นสะพานข้ามแม่น้ำปัตตานีสร้างด้วยไม้ ปัจจุบันยังใช้สัญจรไปมา\r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Torist5"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nสามารถเดินทางลงมาจากจุดชมวิวดูทะเลหมอก \r\n\r\n"},
    {"ControlAi2_CulturalTh",
     {"text_Contact5"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์ 0 - 7328 - 5111 โทรสาร 0 - 7328 - 5072\r\n"},
    {"ControlPhu2_CulturalEN",
     {"text_Feature3"},
     "Feature\r\n\r\nThe boundary stone separates Sukhirin District of Thailand from Bukit Jeli of "
     "Malaysia. It was once opened as the border crossing.\r\n\r\n"},
    {"ControlPhu2_CulturalEN",
     {"text_Torist3"},
     "Tourist information\r\n\r\nTaking  photos of Malay soldiers on duty at the Thailand – "
     "Malaysian border is prohibited\r\n\r\n"},
    {"ControlPhu2_CulturalEN",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4"},
     "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
     "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726 \r\n"},
    {"ControlPhu2_CulturalMy",
     {"text_Feature3"},
     "Ciri-ciri\r\n\r\nBatu sempadan memisahkan daerah Sukirin, Thailand dari Bukit Jeli, "
     "Malaysia. Ia pernah dibuka sebagai persimpangan sempadan.\r\n\r\n"},
    {"ControlPhu2_CulturalMy",
     {"text_Torist3"},
     "Maklumat pelancongan\r\n\r\nMengambil gambar askar Melayu yang sedang bertugas di Thailand- "
     "sempadan Malaysia adalah dilarang.\r\n\r\n"},
    {"ControlPhu2_CulturalMy",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4"},
     "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
     "Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n"},
    {"ControlPhu2_CulturalTh",
     {"text_Feature3"},
     "ลักษณะ\r\n\r\nเป็นเขตชายแดนระหว่างอำเภอสุคิริน (ประเทศไทย) กับ บูกิตเยอลี (ประเทศมาเลเซีย) "
     "ที่ในอดีตเคยเปิดชายแดนให้พี่น้องจากประเทศไทยและพี่น้องจากประเทศมาเลเซียไปมาหาสู่กันได้ "
     "ก่อนที่จะได้ทำการปิดในภายหลัง\r\n\r\n"},
    {"ControlPhu2_CulturalTh",
     {"text_Torist3"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\n-ไม่ควรถ่ายภาพทหารมาเลย์ ที่ปฏิบัติหน้าที่ ณ บริเวณพรมแดนไทย-มาเลเซีย\r\n\r\n"},
    {"ControlPhu2_CulturalTh",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
     "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n"},
    {"ControlAi3_TeskalEN",
     {"text_Feature3"},
     "Feature\r\n\r\nThe ancient coffee pounded from original wooden mortar tastes strong, "
     "aromatic and delicious.  \r\n\r\n"},
    {"ControlAi3_TeskalEN",
     {"text_Torist3"},
     "Tourist information\r\n\r\nThe coffee is available to taste the coffee at Moo.3 Ban Kor Mor "
     "36 \r\n\r\n"},
    {"ControlAi3_TeskalEN",
     {"text_Contact3"},
     "Contact person\r\n\r\nRodirirov Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, "
     "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072 \r\n"},
    {"ControlAi3_TeskalMy",
     {"text_Feature3"},
     "Ciri-ciri\r\n\r\nKopi tradisional yang dihasilkan dengan mesin penumbuk \r\n\r\n"},
    {"ControlAi3_TeskalMy",
     {"text_Torist3"},
     "Maklumat Pelancong\r\n\r\nPelancong boleh berhenti mencicipi di Desa No. 3, KM 36\r\n\r\n"},
    {"ControlAi3_TeskalMy",
     {"text_Contact3"},
     "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
     "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n"},
    {"ControlAi3_TeskalTh",
     {"text_Feature3"},
     "ลักษณะ\r\n\r\nเป็นกาแฟโบราณที่ผลิตด้วยเครื่องตำโบราณมีรสเข้มข้น อร่อยติดใจ หอมติดปาก\r\n\r\n"},
    {"ControlAi3_TeskalTh",
     {"text_Torist3"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nนักท่องเที่ยวสามารถแวะชิมได้ที่หมู่ 3 บ้าน ก.ม. 36\r\n\r\n"},
    {"ControlAi3_TeskalTh",
     {"text_Contact3"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - 5072\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Feature1"},
     "Feature\r\n\r\nIt’s the only festival in the southern area aiming to preserve the culture of "
     "the original region, Isan, for the future generations.\r\n\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Torist1"},
     "Tourist information\r\n\r\nIt is held annually on Saturday, the 2nd week of June\r\n\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Contact1"},
     "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
     "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n"},
    {"ControlPhu3_TeskalMy",
     {"text_Feature1"},
     "Ciri-ciri\r\n\r\nSatu-satunya festival di kawasan Selatan untuk mengekalkan budaya daripada "
     "kawasan/rantau yang asal, Isan, supaya generasi akan datang menyedari  tentang "
     "kepentingannya  yang membawa kepada penerusan pada masa akan datang.\r\n\r\n"},
    {"ControlPhu3_TeskalMy",
     {"text_Torist1"},
     "Maklumat pelancongan\r\n\r\nDiadakan secara tahunan pada hari Sabtu, minggu kedua pada bulan "
     "Jun\r\n\r\n"},
    {"ControlPhu3_TeskalMy",
     {"text_Contact1"},
     "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
     "Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n"},
    {"ControlPhu3_TeskalTh",
     {"text_Feature1"},
     "ลักษณะ\r\n\r\nงานประเพณีบุญบั้งไฟหนึ่งเดียวแห่งดินแดนด้ามขวานเพื่อเป็นการอนุรักษ์วัฒนธรรมจากรากเหง้าดั้งเดิม "
     "ให้ยังคงสืบต่อจากรุ่นสู่รุ่น ให้ยังคงระลึกถึงรากเหง้าของตัวเอง ของชาวอีสานในภาคใต้แห่งนี้\r\n\r\n"},
    {"ControlPhu3_TeskalTh",
     {"text_Torist1"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nกำหนดจัดขึ้นเป็นประจำทุกปีในวันเสาร์ สัปดาห์ที่2 ของเดือนมิถุนายน\r\n\r\n"},
    {"ControlPhu3_TeskalTh",
     {"text_Contact1"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
     "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n"},
    {"ControlAi3_TeskalEN",
     {"text_Feature1"},
     "Feature\r\n\r\nThe annual festival held in the fruit season when the villagers harvest some "
     "fruist from their gardens then let visitors taste the buffet organic fruit which are "
     "luscious and delicious.     \r\n\r\n"},
    {"ControlAi3_TeskalEN",
     {"text_Feature4"},
     "Feature\r\n\r\nThe pizza is adapted from seafood or Hawaiian topping to Tilapia fish which "
     "tastes delicious. The Tilapia fishes are from water flowing pond, so they are neither fishy "
     "nor with soil smell. The pizza is sold only in Aiyerweng.  \r\n\r\n"},
    {"ControlAi3_TeskalMy",
     {"text_Torist1"},
     "Maklumat Pelancong\r\n\r\nPelancong perlu menyemak maklumat sebelum melakukan perjalanan "
     "terlebih dahulu \r\n\r\n"},
    {"ControlAi3_TeskalMy",
     {"text_Feature4"},
     "Ciri-ciri\r\n\r\nGunakan tilapia yang dibangkitkan dari kolam yang mengalir airnya, tidak "
     "ada bau yang mencurigakan dan dijual hanya  di Ayers Weng sahaja\r\n\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Torist2"},
     "Tourist information\r\n\r\nTourists should directly contact to the officers of the project "
     "\r\n\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Contact2"},
     "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nMoo 1, Ban "
     "Aipajo, Phu Khao Thong, Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n"},
    {"ControlPhu3_TeskalEN",
     {"text_Feature3"},
     "Feature\r\n\r\nTourists can go trying to pan gold with the villagers or buying pure gold at "
     "affordable prices. Many Chinese-Malay tourists prefer to buy gold that has just been popped "
     "up because it is believed to be a fortune. \r\n\r\n"},
    {"ControlPhu3_TeskalTh",
     {"text_Torist2"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\n-\tนักท่องเที่ยวควรประสานงานกับเจ้าหน้าที่โครงการโดยตรง\r\n\r\n"},
    {"Ai4_ActivityEN",
     {"text_Feature1"},
     "Feature\r\n\r\nTourists can try hiking in the Halabala National Park and climbing the Gunung "
     "Silipat Mountain.\r\n\r\n"},
    {"Ai4_ActivityEN",
     {"text_Torist1"},
     "Tourist information\r\n\r\nTourists are recommend to check the climate before traveling and "
     "should contact the tour operators in advance\r\n\r\n"},
    {"Ai4_ActivityEN",
     {"text_Contact1"},
     "Contact person\r\n\r\nAiyerwengSubdistrict Administration Organization 11/8 Moo 2, "
     "Aiyerweng, Betong, Yala 95110 Tel.0-7328-5111 Fax.0-7328-5072\r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Feature1"},
     "Ciri-ciri\r\n\r\n-\tTrekking/ Kembara di Halabala\r\n- Mendaki Gunung Silipat \r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Torist1"},
     "Maklumat Pelancong\r\n\r\nPelancong perlu menyemak cuaca sebelum perjalanan dan perlu "
     "menghubungi operator pelancongan terlebih dahulu.\r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Contact1"},
     "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
     "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n\r\n"},
    {"Ai4_ActivityTh",
     {"text_Feature1"},
     "ลักษณะ\r\n\r\n-\tเดินป่าที่อุทยานแห่งชาติฮาลาบาลา- ปีนเขาฆูนุงซีลีปัต\r\n\r\n"},
    {"Ai4_ActivityTh",
     {"text_Torist1"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nนักท่องเที่ยวควรตรวจสอบสภาพอากาศก่อนการเดินทางและควรติดต่อผู้ประกอบการนำเที่ยวล่วงหน้า"
     "\r\n\r\n"},
    {"Ai4_ActivityTh",
     {"text_Contact1"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลอัยเยอร์เวง 11/8 หมู่ที่ 2 ตำบลอัยเยอร์เวง "
     "อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - 5072\r\n\r\n"},
    {"Phu4_ActivityEN",
     {"text_Feature1"},
     "Feature\r\n\r\nIt’s the 1-kilometer walking route to Phusala hilltop.\r\n\r\n"},
    {"Phu4_ActivityEN",
     {"text_Torist1"},
     "Tourist information\r\n\r\nPlease contact Phukaotong Administration office for joining the "
     "program. There will be some expenses which are 200 baht for tent renting and 100 baht for "
     "service charge (toilet and some hot drink). Pay only 100 baht if you bring your own "
     "tent.\r\n\r\n"},
    {"Phu4_ActivityMy",
     {"text_Feature1"},
     "Ciri-ciri\r\n\r\nIanya 1 kilometer berjalan ke puncak Phusala\r\n\r\n"},
    {"Phu4_ActivityMy",
     {"text_Torist1"},
     "Maklumat pelancongan\r\n\r\nSila hubungi Pejabat Pengurusan Phukhaotong untuk menyertai "
     "program. Ianya akan dikenakan yuran yang mana 200 baht untuk sewa khemah dan 100 baht untuk "
     "caj servis (tandas dan minuman panas ). Bayar 100 baht sahaja sekiranya anda membawa  khemah "
     "sendiri.\r\n\r\n"},
    {"Phu4_ActivityMy",
     {"text_Contact1"},
     "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
     "Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n\r\n"},
    {"Phu4_ActivityTh",
     {"text_Feature1"},
     "ลักษณะ\r\n\r\nเส้นทางการเดินไปภูศาลา เป็นเส้นทางการเดินเข้าไปในป่าระยะทาง 1 กิโลเมตร\r\n\r\n"},
    {"Phu4_ActivityTh",
     {"text_Torist1"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\nติดต่อองค์การบริหารส่วนตำบล ซึ่งจะมีค่าใช้จ่ายในการเช่าเต็นท์ หลัง ละ 200 บาท "
     "และค่าบริการ 100 บาทต่อเต็นท์ ถ้านำเต้นขึ้นมาเองก็จะต้องเสียค่าบริการ 100 บาท ( มีห้องน้ำ , น้ำร้อนบริการ "
     ")\r\n\r\n"},
    {"Ai4_ActivityEN",
     {"text_Torist3"},
     "Tourist information\r\n\r\nTourists are recommend to go climbing to viewpoint at dawn. "
     "(before the sun rises)  \r\n\r\n"},
    {"Ai4_ActivityEN",
     {"text_Contact5"},
     "Contact person\r\n\r\nBorder Patrol Police Company (BPP) 445, Beton, Yala Rodirirov "
     "Eduvaruvari Zidazuduzoruzu Vuvozidozade 11/8 Moo 2, Aiyerweng, Betong, Yala 95110 Tel.0 - "
     "7328 - 5111 Fax.0 - 7328 - 5072 \r\n"},
    {"Ai4_ActivityMy",
     {"text_Feature2"},
     "Ciri-ciri\r\n\r\nRafting/ Berakit di Sungai talian Pattani dengan air yang jeram \r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Feature3"},
     "Ciri-ciri\r\n\r\n-Misty Aiyer Weng\r\n- Misty Gunung Silipat\r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Contact3"},
     "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
     "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n"},
    {"Ai4_ActivityMy",
     {"text_Contact4"},
     "Pejabat perhubungan\r\n\r\n Kem Polis Patroli Sempadan (Polis Sempadan) 445 Daerah Betong, "
     "Wilayah YalaPusat Pentadbiran Kecematan Aiyer Weng  11 / 8 No. 2, Kecamatan Aiyer Weng, "
     "Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n"},
    {"Ai4_ActivityMy",
     {"text_Feature5"},
     "Ciri-ciri\r\n\r\nAktiviti pelayaran bot, Dam Bang Lang, untuk melihat  pemandangan hutan "
     "Hala-Bala\r\n\r\n"},
    {"Ai4_ActivityMy",
     {"text_Contact5"},
     "Pejabat perhubungan\r\n\r\nKem Polis Patroli Sempadan (Polis Sempadan) 445 Daerah Betong, "
     "Wilayah YalaPusat Pentadbiran Kecematan Aiyer Weng  11 / 8 No. 2, Kecamatan Aiyer Weng, "
     "Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n"},
    {"Ai4_ActivityTh",
     {"text_Feature3"},
     "ลักษณะ\r\n\r\n-\tทะเลหมอกอัยเยอร์เวง- ทะเลหมอกฆูนุงซีลีปัต\r\n\r\n"},
    {"Ai4_ActivityTh",
     {"text_Contact5"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nกองร้อย ตชด.445 อ.เบตง จ.ยะลาองค์การบริหารส่วนตำบลอัยเยอร์เวง 11 "
     "/ 8 หมู่ที่ 2 ตำบลอัยเยอร์เวง อำเภอเบตง จังหวัดยะลา 95110โทรศัพท์  0 - 7328 - 5111โทรสาร   0 - 7328 - "
     "5072\r\n"},
    {"Phu4_ActivityMy",
     {"text_Feature2"},
     "Ciri-ciri\r\n\r\nCenuram ini di tempat perlindungan haiwan liar Hala-Bala, merupakan juga "
     "salah satu daripada lima hutan yang tersubur di ASEAN. Jalan untuk ke cenuram kaya dengan "
     "flora dan fauna dan ditambah pula  dengan keindahan laut yang berkabus.\r\n\r\n"},
    {"Phu4_ActivityMy",
     {"text_Torist3"},
     "Maklumat pelancongan\r\n\r\nBerkayak di jeram Phukhaothong boleh dilakukan pada  Oktober "
     "hingga Mac.\r\n\r\n"},
    {"Phu4_ActivityTh",
     {"text_Feature2"},
     "ลักษณะ\r\n\r\nอยู่ในเขตรักษาพันธุ์สัตว์ป่าฮาลา บาลา ซึ่งเป็นผืนป่าที่อุดมสมบูรณ์ 1 ใน 5 ของอาเซียน  "
     "เส้นทางที่จะขึ้นไปบนผาสน เป็นส้นทางป่าที่ยังอุดมสมบูรณ์ มีวิวทะเลหมอกที่สวยงาม มีพันธ์ไม้นานาชนิด\r\n\r\n"},
    {"Phu4_ActivityTh",
     {"text_Torist3"},
     "ข้อมูลนักท่องเที่ยว\r\n\r\n-\tสามารถล่องแก่งได้ในช่วงเดือนต.ค.-มี.ค. เนื่องจากน้ำไม่ไหลเชี่ยวมาก\r\n\r\n"},
    {"Phu4_ActivityEN",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5"},
     "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
     "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726\r\n\r\n"},
    {"Phu4_ActivityMy",
     {"text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5"},
     "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
     "Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n"},
    {"Phu4_ActivityTh",
     {"text_Contact1", "text_Contact2", "text_Contact3", "text_Contact4", "text_Contact5"},
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
     "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n\r\n"},
    {"Ai6_ReadyEN",
     {"text_Feature1"},
     "Preparing items list\r\n\r\nsneakers, torch, tent, first aid kit, canned food\r\n"},
    {"Ai6_ReadyMy",
     {"text_Feature1"},
     "Perkara yang perlu disediakan\r\n\r\nKasut, Lampu suluh, khemah, Ubat peribadi, makanan dan "
     "minuman\r\n"},
    {"Ai6_ReadyTh",
     {"text_Feature1"},
     "รายการสิ่งที่ต้องเตรียม\r\n\r\nรองเท้า ไฟฉาย เต๊น ยาประจำตัว อาหารกระป๋อง\r\n"},
    {"Ai6_ReadyEN", {"text_Feature2"}, "Preparing items list\r\n\r\nshirt, trousers\r\n"},
    {"Ai6_ReadyMy", {"text_Feature2"}, "Perkara yang perlu disediakan\r\n\r\nBaju, Seluar\r\n"},
    {"Ai6_ReadyTh", {"text_Feature2"}, "รายการสิ่งที่ต้องเตรียม\r\n\r\nเสื้อ กางเกง\r\n"},
    {"Ai6_ReadyEN", {"text_Feature3"}, "Preparing items list\r\n\r\njacket, gloves, camera\r\n"},
    {"Ai6_ReadyMy",
     {"text_Feature3"},
     "Perkara yang perlu disediakan\r\n\r\nBaju sejuk, Sarung tangan, Kamera\r\n"},
    {"Ai6_ReadyTh", {"text_Feature3"}, "รายการสิ่งที่ต้องเตรียม\r\n\r\nเสื้อกันหนาว ถุงมือ กล้องถ่ายรูป\r\n"},
    {"Ai6_ReadyEN", {"text_Feature4"}, "Preparing items list\r\n\r\nbinoculars\r\n"},
    {"Ai6_ReadyMy",
     {"text_Feature4"},
     "Perkara yang perlu disediakan\r\n\r\nKamera menonton burung\r\n"},
    {"Ai6_ReadyTh", {"text_Feature4"}, "รายการสิ่งที่ต้องเตรียม\r\n\r\nกล้องส่องดูนก\r\n"},
    {"Ai6_ReadyEN", {"text_Feature5"}, "Preparing items list\r\n\r\nrope, sneakers\r\n"},
    {"Ai6_ReadyMy",
     {"text_Feature5"},
     "Perkara yang perlu disediakan\r\n\r\nTali, Kasut ropes\r\n"},
    {"Ai6_ReadyTh", {"text_Feature5"}, "รายการสิ่งที่ต้องเตรียม\r\n\r\nเชือก ร้องเท้าผ้าใบ\r\n"},
    {"Ai6_ReadyEN",
     {"text_Feature6"},
     "Preparing items list\r\n\r\nfishing pole, fishing baits, fishing equipment\r\n"},
    {"Ai6_ReadyMy",
     {"text_Feature6"},
     "Perkara yang perlu disediakan\r\n\r\nBatang memancing, Umpan ikan, Peralatan memancing\r\n"},
    {"Ai6_ReadyTh", {"text_Feature6"}, "รายการสิ่งที่ต้องเตรียม\r\n\r\nเบ็ดตกปลา อาหารปลา อุปกรณ์ตกปลา\r\n"},
    {"Phu6_ReadyEN",
     {"text_Feature1"},
     "Things you need for Trekking / Hiking\r\n\r\n1.Water Bottle\r\n2.Daypack or Backpack  "
     "(Travel Light & Organized)\r\n3.Trekking Shoes or Hiking Boots  (Walk the talk on your Hike "
     "or Trek)\r\n4.Torchlight or Flashlight  (Find the way in dark)\r\n5.Trek Pants or Trousers  "
     "(Feel the comfort)\r\n6.Sunscreen, Sun blocks, and Lip balms  (Prevent the "
     "sunburns)\r\n7.Medical Kit or First-aid Kit  (Helps patch up basic health issues)\r\n"},
    {"Phu6_ReadyMy",
     {"text_Feature1"},
     "Perkara yang perlu disediakan \r\n\r\n1.Air minuman\r\n2.“Daypack or Backpack” – Travel "
     "Light & Organized.\r\n3.Kasut sukan – Walk the talk on your Hike or Trek\r\n4.Lampu suluh – "
     "diperlukan semasa jalan yang gelap\r\n5.Seluar trek atau “Trousers” – untuk keselesaan "
     "\r\n6.Sunscreen, Sunblocks, dan Pelembap bibir – menghalang daripada “sunburns”\r\n7.Peti "
     "pertolongan cemas atau First-aid Kit – persediaan untuk perkara\r\n"},
    {"Phu6_ReadyTh",
     {"text_Feature1"},
     "รายการสิ่งที่ต้องเตรียม\r\n\r\nในป่าอากาศจะเย็นควรเตรียมชุดกันหนาว\r\n1.ขวดน้ำดื่ม\r\n2.กระเป๋าสะพายหลัง "
     "ที่มีอุปกรณ์ครบแต่น้ำหนักเบาทำให้การเดินทางง่ายขึ้น\r\n3.รองเท้าที่เหมาะสมกับกิจกรรมเดินป่า\r\n4."
     "ไฟฉายหากต้องเดินป่าในเวลากลางคืน\r\n5.กางเกงที่เหมาะสมและสวมใส่สบาย\r\n6.ครีมกันแดด "
     "ลิปบาล์ม\r\n7.ยาสามัญ และอุปกรณ์ปฐมพยาบาลเบื้องต้น\r\n"},
    {"Phu6_ReadyEN",
     {"text_Feature2"},
     "Things you need for Kayak Rafting\r\n\r\n1.Quick dry clothes (bathing suit isn’t "
     "recommended)\r\n2.Synthetic shirt for warmth and sun protection\r\n3.Sturdy footwear – "
     "sandals with straps (no flip-flops), sneakers, wetsuit boots\r\n4.t with brim to protect "
     "face from sun\r\n5.Sunglasses with retainer strap\r\n6.Avoid all cotton clothing, as cotton "
     "gets cold when wet\r\n7.Waterproof bag (for mobile phone or accessories while "
     "rafting)\r\n\r\nWear/Bring After the Trip:\r\n1.Set of dry clothes, shoes and socks – warmer "
     "gear if cool temperatures after trip Towel\r\n2.Bag for wet clothes\r\n\r\nWhat To Take in "
     "the Raft:\r\n1.Small tube of sunscreen that fits in a pocket\r\n2.Water bottles – preferably "
     "with carabiners to attach to raft\r\n3.Snacks"},
    {"Phu6_ReadyMy",
     {"text_Feature2"},
     "Perkara yang perlu disediakan \r\nPakaian untuk dipakai\r\n\r\n1.Pakaian yang cepat  "
     "kering/pakaian mandi\r\n2.Pakaian synthetic untuk menghangat dan menghalang daripada  "
     "sinaran matahari.\r\n3.Alas kaki yang sesuai – sandal bertali , sneakers, kasut "
     "but\r\n4.Topi yang sesuai untuk menghalang dari sinaran matahari\r\n5.Kaca mata yang "
     "bertali.\r\n6.Elakkan semua pakaian yang diperbuat daripada kapas, kerana pakaian yang "
     "berkapas mudah menyerap air dan menyebabkan kesejukan ketika pakaian itu "
     "basah.\r\n\r\nPakai/Bawa selepas lawatan:\r\n1.Tiub kecil sunscreen yang muat dalam "
     "poket.\r\n2.Beg untuk pakaian basah\r\n\r\nApa yang perlu dibawa semasa di atas "
     "rakit:\r\n1.Small tube of sunscreen that fits in a pocket\r\n2.Air mineral –  disarankan "
     "membawa botol yang sesuai untuk diletakkan di atas rakit \r\n3.Makanan ringan, jika tidak "
     "disediakan."},
    {"Phu6_ReadyTh",
     {"text_Feature2"},
     "การแต่งกายและสิ่งที่ต้องเตรียม\r\n\r\n1.ควรเลือกเสื้อผ้าที่เหมาะสมเช่น กางเกง และเสื้อผ้า ควรใช้ผ้า "
     "ที่แห้งง่าย\r\n2.เสื้อใยสังเคราะห์หรือเสื้อแจ็กเกต ที่ทำให้อบอุ่นและป้องกันแสงแดด\r\n3.รองเท้าที่แข็งแรง "
     "เช่นรองเท้าแตะหุ้มส้น มีสายรัด "
     "รองเท้าบู๊ทกันน้ำ\r\n4.หมวกกันแดด\r\n5.แว่นกันแดดแบบมีสายคล้อง\r\n6.หลีกเลี่ยงเสื้อผ้าที่ทำจากผ้าฝ้าย "
     "เพราะผ้าฝ้ายอาจจะทำให้รู้สึกหนาวเมื่อตัวเปียก\r\n7.กระเป๋ากันน้ำ(สำหรับใส่โทรศัพท์หรือของใช้จำเป็นในขณะล่องแก่ง)"
     "\r\n\r\nหลังจากการล่องแก่ง "
     "ควรมี\r\n1.เสื้อผ้าสำหรับสวมใส่หลังจากการล่องแก่ง\r\n2.กระเป๋าหรือถึงสำหรับใส่เสื้อผ้าเปียก "
     "\r\n\r\nสิ่งที่ควรมี\r\n1.ครีมกันแดดหลอดเล็ก\r\n2.ขวดน้ำดื่มที่ใช้พกติดตัวได้\r\n3.อาหารทานเล่น"},
    {"Phu6_ReadyEN",
     {"text_Feature4"},
     "Things you need for bird-watching \r\n\r\n1.Binoculars. Birds don’t like human presence. As "
     "a result, you will have to observe them from a relative great distance.\r\n2.Identification "
     "book.  Many bird species look very similar and can be distinguished only by tiny details. "
     "\r\n3.Proper clothing. Comfortable clothing is therefore a must. Just be sure to avoid "
     "bright colours because you are highly unlikely to get close to any bird wearing bright "
     "orange or red clothing. Ideally, your clothing’s colours should blend with the "
     "environment.\r\n"},
    {"Ai5_ServiceEN",
     {"text2_1"},
     "1.Resort\r\n-Rim Than The Camping Resort\r\n-Ta-lae Mork Resort\r\n-Ban Suan Resort at "
     "Aiyerweng sea of fog\r\n-Cool Camping Resort\r\n"},
    {"Ai5_ServiceMy",
     {"text2_1"},
     "1.Resort\r\n-Rim Than The Camping Resort\r\n-Ta-lae Mork Resort\r\n-Ban Suan Resort, Di laut "
     "kabut, Aiyer Weng\r\n-Cool Camping Resort\r\n"},
    {"Ai5_ServiceTh",
     {"text2_1"},
     "1.รีสอร์ท\r\n-ริมธารเดอะแคมป์ปิ้งรีสอร์ท\r\n-ทะเลหมอกรีสอร์ท\r\n-บ้านสวนรีสอร์ท ณ "
     "ทะเลหมอกอัยเยอร์เวง\r\n-คูลแค้มปิ้งรีสอร์ท\r\n"},
    // The transport texts of the service pages.
    {"Ai5_ServiceEN",
     {"text1_1"},
     "\r\n\r\n1. Train\r\nDescription: Bangkok - Yala\r\nLocation: Opposite to Krung Thai "
     "Bank\r\n"},
    {"Ai5_ServiceEN",
     {"text1_2"},
     "\r\n\r\n2. Car\r\nDescription:Yala - Betong\r\nLocation:Located at Sei-Ree market beside "
     "Yala railway  station\r\n"},
    {"Ai5_ServiceEN",
     {"text1_3"},
     "\r\n\r\n3. Plane\r\nDescription:Bangkok–Hat Yai\r\nLocation:From Betong "
     "airport\r\nAirport\r\nDescription:Hat Yai - Betong Airport or Hat Yai International "
     "Airport\r\nLocation:From Betong airport\r\n"},
    {"Ai5_ServiceEN",
     {"text1_4"},
     "\r\n\r\n4. Bus\r\nDescription:Hat Yai-Batong\r\nLocation:From Betong airport\r\n"},
    {"Ai5_ServiceMy",
     {"text1_1"},
     "\r\n\r\n1. Kereta Api\r\nCiri-ciri: Bangkok - Yala\r\nLokasi:Stesen kereta api Yala, "
     "terletak berhadapan dengan Krung Thai Bank\r\n"},
    {"Ai5_ServiceMy",
     {"text1_2"},
     "\r\n\r\n2. Kereta\r\nCiri-ciri:Yala - Betong\r\nLokasi:Terletak di pasar Seri di Yala "
     "berdekatan dengan  jalan kereta api\r\n"},
    {"Ai5_ServiceMy",
     {"text1_3"},
     "\r\n\r\n3. Pesawat\r\nCiri-ciri:Bangkok–Hat Yai\r\nLokasi:Lapangan Terbang "
     "Hatyai\r\nAirport\r\nCiri-ciri :Lapangan   Terbang Betong atau  Lapangan   Terbang "
     "Hatyai\r\nLokasi:Terletak di daerah bandar Betong, Yala\r\n"},
    {"Ai5_ServiceMy",
     {"text1_4"},
     "\r\n\r\n4. Bas Pelancongan\r\nCiri-ciri:Hat Yai-Batong\r\nLokasi:Pengangkutan "
     "Thailand\r\n"},
    {"Ai5_ServiceTh",
     {"text1_1"},
     "\r\n\r\n1. รถไฟ \r\nลักษณะ: กทม-ยะลา\r\nที่ตั้ง: สถานีรถไฟยะลาตรงข้างธนาคารกรุงไทย\r\n"},
    {"Ai5_ServiceTh",
     {"text1_2"},
     "\r\n\r\n2. รถยนต์\r\nลักษณะ:ยะลา-เบตง\r\nที่ตั้ง:ตั้งอยู่ที่ตลาดนัดเสรีริมถนนรถไฟ ยะลา\r\n"},
    {"Ai5_ServiceTh",
     {"text1_3"},
     "\r\n\r\n3. เครื่องบิน \r\nลักษณะ:กทม-หาดใหญ่\r\nที่ตั้ง:สนามบินหาดใหญ่\r\nสนามบิน "
     "\r\nลักษณะ:สนามบินเบตงหรือสนามบินหาดใหญ่\r\nที่ตั้ง:อยู่ที่บริการขนส่งแห่งประเทศไทยตั้งอยู่ในอำเภอเมืองเบตง "
     "ยะลา\r\n"},
    {"Ai5_ServiceTh",
     {"text1_4"},
     "\r\n\r\n4. รถทัวร์ \r\nลักษณะ:หาดใหญ่-เบตง\r\nตั้ง:อยู่ที่บริการขนส่งแห่งประเทศไทยตั้งอยู่ในอำเภอเมืองเบตง "
     "ยะลา\r\n"},
    {"Phu5_ServiceEN",
     {"text1_1"},
     "\r\n\r\n1. By Train:\r\n- Train No.: 171\r\n- Train No.: 37\r\n"},
    {"Phu5_ServiceEN",
     {"text1_2"},
     "\r\n\r\n2. By car\r\nMain Road from Sungai Kolok \r\n1.Sungai Kolok – Waeng – Bukit Ta – "
     "Phu Khao THong(Road No. 4057 – 4062)"},
    {"Phu5_ServiceEN",
     {"text1_3"},
     "\r\n\r\n3. By Flight\r\nHatyai International Airport\r\nAirlines\r\n- Thai Smile\r\n- Nok "
     "Air\r\n- Thai Air Asia\r\n-Thai Lionair\r\n- Bangkok Airways\r\n"},
    {"Phu5_ServiceEN",
     {"text1_4"},
     "\r\n\r\n4. By Bus\r\nVIP first class: 32 seats\r\nBangkok – Sungai Kolok\r\nFirst class: "
     "50 seats\r\nBangkok – Sungai Kolok\r\nLocation:Bangkok southern bus terminal"},
    {"Phu5_ServiceMy",
     {"text1_1"},
     "\r\n\r\n1.Kereta api:\r\n- Nombor kereta api.: 171 \r\n- Nombor kereta api.: 37 \r\n"},
    {"Phu5_ServiceMy",
     {"text1_2"},
     "\r\n\r\n2.Kereta\r\nJalan Utama dari  Sungai Kolok \r\n1.Sungai Kolok – Waeng – Bukit Ta "
     "– Phu Khao THong(Jalan No. 4057 – 4062)"},
    {"Phu5_ServiceMy",
     {"text1_3"},
     "\r\n\r\n3.Kapal Terbang\r\nLapangan Terbang Antarabangsa Hat Yai\r\nPesawat\r\n- Thai "
     "Smile\r\n- Nok Air\r\n- Thai Air Asia\r\n-Thai Lionair\r\n- Bangkok Airways\r\n"},
    {"Phu5_ServiceMy",
     {"text1_4"},
     "\r\n\r\n4.Bas\r\nVIP Kelas Pertama: 32 seats \r\nBangkok – Sungai Kolok\r\nKelas Pertama: "
     "50 seats\r\nBangkok – Sungai Kolok\r\nLokasi:Terminal Bas Selatan Bangkok"},
    {"Phu5_ServiceTh", {"text1_1"}, "\r\n\r\n1. รถไฟ:\r\n- เลขขบวนรถ: 171\r\n- เลขขบวนรถ.: 37\r\n"},
    {"Phu5_ServiceTh",
     {"text1_2"},
     "\r\n\r\n2. รถยนต์\r\nสายหลักจากสุไหงโกลก  \r\n1.สายสุไหงโกลก – แว้ง – บูเก๊ะตา – ภูเขาทอง(ถนนสาย "
     "4057 – 4062)"},
    {"Phu5_ServiceTh",
     {"text1_3"},
     "\r\n\r\n3. เครื่องบิน \r\nสายการบินที่ให้บริการ\r\n- ไทยสมายล์\r\n- นกแอร์\r\n- ไทยแอร์เอเชีย\r\n- "
     "ไทยไลอ้อนแอร์\r\n- บางกอกแอร์เวย์\r\n- การบินไทย\r\n- ไทยแอร์เอเชีย"},
    {"Phu5_ServiceTh",
     {"text1_4"},
     "\r\n\r\n4. รถทัวร์ \r\n(สถานีขนส่งผู้โดยสารสายใต้)\r\nรถโดยสารปรับอากาศชั้น 1(วีไอพี) : 32 "
     "ที่นั่ง\r\nกรุงเทพมหานคร – สุไหงโกลก\r\nรถโดยสารปรับอากาศชั้น 1 : 50 ที่นั่ง\r\nกรุงเทพมหานคร – "
     "สุไหงโกลก"},
};

}  // namespace

TEST(PageTexts, EachTopicShowsItsTextsByteForByte) {
    for (const QuotedText& quoted : kQuoted) {
        for (const std::string& slot : quoted.slots) {
            ShownPage page(quoted.cls);
            ASSERT_TRUE(page.known()) << quoted.cls;
            EXPECT_EQ(page.showing(slot), quoted.text) << quoted.cls << "." << slot;
        }
    }
}

namespace {

enum class Lang { EN, My, Th };

// A page of one of the categories whose topics each show a feature, a tourist
// information and a contact text.
struct ThreeTextPage {
    const char* cls;
    Lang lang;
    bool ai;
    int category;
};

const ThreeTextPage kThreeTextPages[] = {
    {"ControlAi1_NatureEN", Lang::EN, true, 1},     {"ControlAi1_NatureMy", Lang::My, true, 1},
    {"ControlAi1_NatureTh", Lang::Th, true, 1},     {"ControlPhu1_NatureEN", Lang::EN, false, 1},
    {"ControlPhu1_NatureMy", Lang::My, false, 1},   {"ControlPhu1_NatureTH", Lang::Th, false, 1},
    {"ControlAi2_CulturalEN", Lang::EN, true, 2},   {"ControlAi2_CulturalMy", Lang::My, true, 2},
    {"ControlAi2_CulturalTh", Lang::Th, true, 2},   {"ControlPhu2_CulturalEN", Lang::EN, false, 2},
    {"ControlPhu2_CulturalMy", Lang::My, false, 2}, {"ControlPhu2_CulturalTh", Lang::Th, false, 2},
    {"ControlAi3_TeskalEN", Lang::EN, true, 3},     {"ControlAi3_TeskalMy", Lang::My, true, 3},
    {"ControlAi3_TeskalTh", Lang::Th, true, 3},     {"ControlPhu3_TeskalEN", Lang::EN, false, 3},
    {"ControlPhu3_TeskalMy", Lang::My, false, 3},   {"ControlPhu3_TeskalTh", Lang::Th, false, 3},
    {"Ai4_ActivityEN", Lang::EN, true, 4},          {"Ai4_ActivityMy", Lang::My, true, 4},
    {"Ai4_ActivityTh", Lang::Th, true, 4},          {"Phu4_ActivityEN", Lang::EN, false, 4},
    {"Phu4_ActivityMy", Lang::My, false, 4},        {"Phu4_ActivityTh", Lang::Th, false, 4},
};

enum class Kind { Feature, Tourist, Contact };

std::string_view heading(const ThreeTextPage& page, Kind kind) {
    switch (kind) {
        case Kind::Feature:
            return page.lang == Lang::EN   ? "Feature"
                   : page.lang == Lang::My ? "Ciri-ciri"
                                           : "ลักษณะ";
        case Kind::Tourist:
            if (page.lang == Lang::My)
                return page.ai ? "Maklumat Pelancong" : "Maklumat pelancongan";
            return page.lang == Lang::EN ? "Tourist information" : "ข้อมูลนักท่องเที่ยว";
        case Kind::Contact:
            return page.lang == Lang::EN   ? "Contact person"
                   : page.lang == Lang::My ? "Pejabat perhubungan"
                                           : "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์";
    }
    return {};
}

// How a text ends after its body: "\r\n\r\n", a single "\r\n", or a bare LF then CR LF.
enum class Ending { Double, Single, LineFeed };

Ending endingOf(const ThreeTextPage& page, Kind kind, std::size_t position,
                const std::string& topic) {
    switch (kind) {
        case Kind::Feature:
            return topic == "wKabus3" ? Ending::LineFeed : Ending::Double;
        case Kind::Tourist:
            if (page.category != 1) return Ending::Double;
            if (page.ai && page.lang == Lang::Th && position == 1) return Ending::Single;
            return position <= (page.ai ? 3u : 2u) ? Ending::Double : Ending::Single;
        case Kind::Contact:
            if (page.category != 4) return Ending::Single;
            if (page.ai) return topic == "Hiking1" ? Ending::Double : Ending::Single;
            if (page.lang == Lang::My) return topic == "Pusala_1" ? Ending::Double : Ending::Single;
            return Ending::Double;
    }
    return Ending::Double;
}

}  // namespace

// Heading, empty line, body, ending: the heading follows the slot, the language and
// the area, and the ending the slot, the page and the topic.
TEST(PageTexts, HeadingsAndEndingsFollowTheirSlotLanguageAndTopic) {
    for (const ThreeTextPage& p : kThreeTextPages) {
        ShownPage page(p.cls);
        ASSERT_TRUE(page.known()) << p.cls;
        const auto topics = page.topics();
        for (std::size_t position = 1; position <= topics.size(); ++position) {
            const platform::OperationInfo& topic = *topics[position - 1];
            SCOPED_TRACE(std::string(p.cls) + "." + topic.name);
            ASSERT_EQ(topic.texts.size(), 3u);
            const auto shown = page.open(topic);
            for (Kind kind : {Kind::Feature, Kind::Tourist, Kind::Contact}) {
                const std::string& text = shown.at(topic.texts[static_cast<int>(kind)]);
                EXPECT_EQ(text.substr(0, heading(p, kind).size() + 4),
                          std::string(heading(p, kind)) + "\r\n\r\n");
                switch (endingOf(p, kind, position, topic.name)) {
                    case Ending::Double:
                        EXPECT_TRUE(endsWith(text, "\r\n\r\n")) << text;
                        EXPECT_EQ(bareLineFeeds(text), 0u) << text;
                        break;
                    case Ending::Single:
                        EXPECT_TRUE(endsWith(text, "\r\n")) << text;
                        EXPECT_FALSE(endsWith(text, "\r\n\r\n")) << text;
                        EXPECT_EQ(bareLineFeeds(text), 0u) << text;
                        break;
                    case Ending::LineFeed:
                        EXPECT_TRUE(endsWith(text, "\n\r\n")) << text;
                        EXPECT_FALSE(endsWith(text, "\r\n\r\n")) << text;
                        EXPECT_EQ(bareLineFeeds(text), 1u) << text;
                        break;
                }
            }
        }
    }
}

TEST(PageTexts, ThreeMalayAiTouristTextsCloseWithASpaceAndAnAsterisk) {
    ShownPage page("ControlAi2_CulturalMy");
    for (const char* slot : {"text_Torist1", "text_Torist2", "text_Torist3"})
        EXPECT_TRUE(endsWith(page.showing(slot), " *\r\n\r\n")) << slot;
    EXPECT_FALSE(endsWith(page.showing("text_Torist4"), " *\r\n\r\n"));
}

TEST(PageTexts, PhuPreparationTextsEndWithCrLfButTheRaftingOne) {
    for (const char* cls : {"Phu6_ReadyEN", "Phu6_ReadyMy", "Phu6_ReadyTh"}) {
        ShownPage page(cls);
        for (const platform::OperationInfo* topic : page.topics()) {
            ASSERT_EQ(topic->texts.size(), 1u);
            const std::string text = page.open(*topic).at(topic->texts[0]);
            EXPECT_EQ(endsWith(text, "\r\n"), topic->name != "Longan_2")
                << cls << "." << topic->name;
            EXPECT_EQ(bareLineFeeds(text), 0u) << cls << "." << topic->name;
        }
    }
    // Each text's heading lines, then an empty line.
    const struct {
        const char* cls;
        const char* slot;
        std::string_view heading;
    } headings[] = {
        {"Phu6_ReadyEN", "text_Feature1", "Things you need for Trekking / Hiking"},
        {"Phu6_ReadyEN", "text_Feature2", "Things you need for Kayak Rafting"},
        {"Phu6_ReadyEN", "text_Feature3", "Thing you need for water Kayaking"},
        {"Phu6_ReadyEN", "text_Feature4", "Things you need for bird-watching "},
        {"Phu6_ReadyMy", "text_Feature1", "Perkara yang perlu disediakan "},
        {"Phu6_ReadyMy", "text_Feature2",
         "Perkara yang perlu disediakan \r\nPakaian untuk dipakai"},
        {"Phu6_ReadyMy", "text_Feature3", "Perkara yang perlu disediakan"},
        {"Phu6_ReadyMy", "text_Feature4", "Barang yang diperlukan semasa melihat burung"},
        {"Phu6_ReadyTh", "text_Feature1", "รายการสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature2", "การแต่งกายและสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature3", "การแต่งกายและสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature4", "การเตรียมความพร้อมสำหรับการดูนก"},
    };
    for (const auto& h : headings) {
        const std::string head = std::string(h.heading) + "\r\n\r\n";
        EXPECT_EQ(ShownPage(h.cls).showing(h.slot).substr(0, head.size()), head)
            << h.cls << "." << h.slot;
    }
}

TEST(PageTexts, ServiceTextsKeepTheirShapes) {
    for (const char* cls : {"Ai5_ServiceEN", "Ai5_ServiceMy", "Ai5_ServiceTh", "Phu5_ServiceEN",
                            "Phu5_ServiceMy", "Phu5_ServiceTh"}) {
        SCOPED_TRACE(cls);
        ShownPage page(cls);
        ASSERT_TRUE(page.known());
        const auto topics = page.topics();
        ASSERT_EQ(topics.size(), 4u);
        // Transport texts have no heading: two empty lines, then the entry's number.
        const auto transport = page.open(*topics[0]);
        ASSERT_EQ(topics[0]->texts.size(), 4u);
        for (std::size_t e = 0; e < 4; ++e) {
            const std::string& text = transport.at(topics[0]->texts[e]);
            EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
            EXPECT_EQ(text.substr(4, 1), std::string(1, static_cast<char>('1' + e)));
            EXPECT_EQ(bareLineFeeds(text), 0u);
        }
        // Accommodation: four entries on the Aiyerweng pages, three on the Phu pages.
        EXPECT_EQ(topics[1]->texts.size(), std::string_view(cls).starts_with("Ai") ? 4u : 3u);
    }
    // Phu order of accommodation: the farm stay before the homestays, except in Thai.
    EXPECT_EQ(ShownPage("Phu5_ServiceEN").showing("text2_2").substr(0, 10), "3.Farmstay");
    EXPECT_EQ(ShownPage("Phu5_ServiceMy").showing("text2_2").substr(0, 10), "3.Farmstay");
    EXPECT_EQ(ShownPage("Phu5_ServiceEN").showing("text2_3").substr(0, 11), "2. Homestay");
    EXPECT_EQ(ShownPage("Phu5_ServiceTh").showing("text2_2").substr(0, 3), "2. ");
    EXPECT_EQ(ShownPage("Phu5_ServiceTh").showing("text2_3").substr(0, 2), "3.");
    // One homestay text on the English and Malay Aiyerweng pages; the Thai page's own.
    const std::string homestay = ShownPage("Ai5_ServiceEN").showing("text2_3");
    EXPECT_EQ(ShownPage("Ai5_ServiceMy").showing("text2_3"), homestay);
    EXPECT_NE(ShownPage("Ai5_ServiceTh").showing("text2_3"), homestay);
    // Texts that end without a final CR LF, and some that end with one.
    const struct {
        const char* cls;
        const char* slot;
        bool finalBreak;
    } endings[] = {
        {"Phu5_ServiceEN", "text1_2", false},      {"Phu5_ServiceEN", "text1_4", false},
        {"Phu5_ServiceTh", "text1_3", false},      {"Phu5_ServiceEN", "text1_1", true},
        {"Ai5_ServiceEN", "text2_2", false},       {"Ai5_ServiceEN", "text2_4", false},
        {"Ai5_ServiceEN", "text2_1", true},        {"Ai5_ServiceEN", "text3_1", false},
        {"Phu5_ServiceTh", "text3_1", false},      {"Phu5_ServiceMy", "text3_1", true},
        {"Ai5_ServiceTh", "text_Feature4", false}, {"Phu5_ServiceTh", "text_Feature4", false},
        {"Ai5_ServiceMy", "text_Feature4", true},
    };
    for (const auto& e : endings) {
        const std::string text = ShownPage(e.cls).showing(e.slot);
        EXPECT_EQ(endsWith(text, "\r\n"), e.finalBreak) << e.cls << "." << e.slot << ": " << text;
    }
}
