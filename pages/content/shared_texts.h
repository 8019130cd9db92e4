#pragma once

#include <string_view>

// Texts that pages of more than one class show.
namespace pages::content {

// The Aiyerweng subdistrict office, in Malay.
inline constexpr std::string_view kAiOfficeContactMy =
    "Pejabat perhubungan\r\n\r\nPusat Pentadbiran Kecematan Aiyer Weng  11/8 No. 2, Kecamatan "
    "Aiyer Weng, Daerah Betong, Wilayah Yala 95110Telefon 0-7328-5111Faks 0-7328-5072\r\n";

// The Phu Khao Thong subdistrict office, in English.
inline constexpr std::string_view kPhuOfficeContactEN =
    "Contact person\r\n\r\nRuvarazidaz Ezoviduvize Duzuzodizoziva Dururaravadu\r\nPhukaothong, "
    "Sukhirin, Narathiwat 96190\r\nTel. 073 - 709725, 073 - 709726 \r\n";

// The Phu Khao Thong subdistrict office, in Malay.
inline constexpr std::string_view kPhuOfficeContactMy =
    "Pejabat perhubungan\r\n\r\nPukaothong Subdistrict Administrative Organization Phukaothong, "
    "Sukirin Narathiwas 96190 Tel. 073-709725, 073-709726\r\n";

// The Phu Khao Thong subdistrict office, in Thai.
inline constexpr std::string_view kPhuOfficeContactTh =
    "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์\r\n\r\nองค์การบริหารส่วนตำบลภูเขาทองอำเภอสุคิริน จังหวัดนราธิวาส, "
    "96190\r\nโทรศัพท์ 073-709725, 073-709726\r\n";

// The Aiyerweng homestays, in the English and the Malay Service pages.
inline constexpr std::string_view kAiHomestayText =
    "3.Homestay\r\nAsk the Aiyerweng Subdistrict Administration Organization, "
    "Tel.0-7328-5111\r\nLocation:Aiyerweng, Betong, Yala 95110\r\n";

}  // namespace pages::content
