/*
 * Holds the fixed reference tables of map datums and ellipsoids and hands them out as read-only
 * spans over constant arrays, so every caller sees the same rows for the whole run and nothing is
 * copied. A datum row names its ellipsoid by a 1-based number into the ellipsoid table, and
 * EllipsoidOf turns that number into the row; every datum row here holds a number from 1 to 20.
 * Table positions are what the dialog and the position constants count with, while a datum's
 * FileIndex is a separate number used in files, so the two must not be mixed up.
 */
#include "core/geodesy/geodetic_tables.h"

#include <array>

namespace korvane {

namespace {

// Names, numbers and region texts are kept exactly as receivers and older files know them,
// spelling slips included ("Ethopita", "Saudi Arbia"); the file index is not the table
// position (it skips 50 and 75, and "User" has 0).

constexpr std::array<TEllipsoid, kEllipsoidCount> kEllipsoids{{
    {"Airy 1830", 6377563.396, 0.003340850641497},
    {"Australian National", 6378160.0, 0.003352891869237},
    {"Bessel 1841", 6377397.155, 0.003342773182175},
    {"Bessel 1841 Namibia", 6377483.865, 0.003342773182175},
    {"Clarke 1866", 6378206.4, 0.003390075304089},
    {"Clarke 1880", 6378249.145, 0.003407561378699},
    {"Everest 1830", 6377276.345, 0.003324449296663},
    {"GRS 80", 6378137.0, 0.003352810681182},
    {"Helmert 1906", 6378200.0, 0.003352329869259},
    {"Hough 1956/1960", 6378270.0, 0.003367003367003},
    {"International 1924", 6378388.0, 0.003367003367003},
    {"Krassovsky 1940", 6378245.0, 0.003352329869259},
    {"Krassovsky 1942", 6378155.0, 0.003352810659343},
    {"Modified Fischer 1960", 6378155.0, 0.003352329869259},
    {"Modified Airy", 6377340.189, 0.003340850641497},
    {"Modified Everest", 6377304.063, 0.003352810345928},
    {"South American 1969", 6378160.0, 0.003352891869237},
    {"WGS 72", 6378135.0, 0.003352779454168},
    {"WGS 84", 6378137.0, 0.003352810664747},
    {"User", 0.0, 0.0},
}};

// Name, FileIndex, Dx, Dy, Dz, Ellipsoid, Region.
constexpr std::array<TDatum, kDatumCount> kDatums{{
    {"Adindan", 0, -162, -12, 206, 6, "Ethopita, Mali, Senegal, Sudan"},
    {"Afgooye", 1, -43, -163, 45, 13, "Somalia"},
    {"AIN EL ABD 1970", 2, -150, -251, -2, 11, "Bahrain Island, Saudi Arabia"},
    {"Anna 1 Astro 1965", 3, -491, -22, 435, 2, "Cocos Isl."},
    {"ARC 1950", 4, -143, -90, -294, 6, "Botswana, Lesotho, Malawi, Swaziland, Zaire, Zambia, Zimbabwe"},
    {"ARC 1960", 5, -160, -8, -300, 6, "Kenya, Tanzania"},
    {"Ascension Island '58", 6, -207, 107, 52, 11, "Ascension Island"},
    {"Astronomic Stn '52", 10, 124, -234, -25, 11, "Marcus Island"},
    {"Astro B4 Sorol Atoll", 7, 114, -116, -333, 11, "Tern Island"},
    {"Astro Dos 71/4", 9, -320, 550, -494, 11, "St. Helena"},
    {"Astro Beacon \"E\"", 8, 145, 75, -272, 11, "Iwo Jima"},
    {"Australian Geod '66", 11, -133, -48, 148, 2, "Australia, Tasmania Island"},
    {"Australian Geod '84", 12, -134, -48, 149, 2, "Australia, Tasmania Island"},
    {"Bellevue (IGN)", 13, -127, -769, 472, 11, "Efate and Erromango Islands"},
    {"Bermuda 1957", 14, -73, 213, 296, 5, "Bermuda Islands"},
    {"Bogota Obsrvatry", 15, 307, 304, -318, 11, "Colombia"},
    {"Cape Canaveral", 19, -2, 150, 181, 5, "Florida, Bahama Islands"},
    {"Canton Astro 1966", 17, 298, -304, -375, 11, "Phoenix Islands"},
    {"Cape", 18, -136, -108, -292, 6, "South Africa"},
    {"Carthage", 20, -263, 6, 431, 6, "Tunisia"},
    {"CH-1903", 21, 674, 15, 405, 3, "Switzerland"},
    {"Chatham 1971", 22, 175, -38, 113, 11, "Chatham Island (New Zealand)"},
    {"Chua Astro", 23, -134, 229, -29, 11, "Paraguay"},
    {"Campo Inchauspe", 16, -148, 136, 90, 11, "Argentina"},
    {"Corrego Alegre", 24, -206, 172, -6, 11, "Brazil"},
    {"Djakarta (Batavia)", 25, -377, 681, -50, 3, "Sumatra Island (Indonesia)"},
    {"Dos 1968", 26, 230, -199, -752, 11, "Gizo Island (New Georgia Islands)"},
    {"Easter Island 1967", 27, 211, 147, 111, 11, "Easter Island 1967"},
    {"European 1950", 28, -87, -98, -121, 11,
     "Austria, Belgium, Denmark, Finland, France, Gibraltar, Greece, Italy, Luxembourg, Netherlands, Norway, "
     "Portugal, Spain"},
    {"European 1979", 29, -86, -98, -119, 11,
     "Austria,Finland, Netherlands, Norway, Spain, Sweden, Switzerland"},
    {"Finland Hayford", 30, -78, -231, -97, 11, "Finland"},
    {"Gandajika Base", 31, -133, -321, 50, 11, "Republic of Maldives"},
    {"Geodetic Datum '49", 32, 84, -22, 209, 11, "New Zealand"},
    {"Guam 1963", 33, -100, -248, 259, 5, "Guam Island"},
    {"Gux 1 Astro", 34, 252, -209, -751, 11, "Guadalcanal Island"},
    {"Hjorsey 1955", 35, -73, 46, -86, 11, "Iceland"},
    {"Hong Kong 1963", 36, -156, -271, -189, 11, "Hong Kong"},
    {"Hu-Tzu-Shan", 37, -634, -549, -201, 11, "Keine Bezeichnung"},
    {"Indian Bangladesh", 38, 289, 734, 257, 7, "India, Nepal"},
    {"Indonesia 74", 40, -3, 15, 0, 2, "Keine Bezeichnung"},
    {"Indian Thailand", 39, 214, 836, 303, 7, "Vietnam"},
    {"Ireland 1965", 41, 506, -122, 611, 15, "Ireland"},
    {"ISTS 073 Astro '69", 42, 208, -435, -229, 11, "Diego Garcia"},
    {"Johnston Island", 43, 191, -77, -204, 11, "Kandawala- Sri Lanka"},
    {"Kandawala", 44, -97, 787, 86, 7, "Keine Bezeichnung"},
    {"Kerguelen Island", 45, 145, -187, 103, 11, ""},
    {"Kertau 1948", 46, -11, 851, 5, 16, "West Malaysia, Singapore"},
    {"L.C. 5 Astro", 47, 42, 124, 147, 5, "Cayman Brac Island"},
    {"Liberia 1964", 48, -90, 40, 88, 6, "Liberia"},
    {"Luzon Mindanao", 49, -133, -79, -72, 5, "Mindanao Island"},
    {"Mahe 1971", 51, 41, -220, -134, 6, "Mahe Island"},
    {"Marco Astro", 52, -289, -124, 60, 11, "Salvage Island"},
    {"Massawa", 53, 639, 405, 60, 3, "Eritrea (Ethiopia)"},
    {"Merchich", 54, 31, 146, 47, 6, "Morocco"},
    {"Midway Astro 1961", 55, 912, -58, 1227, 11, "Midway"},
    {"Minna", 56, -92, -93, 122, 6, "Nigeria"},
    {"NAD27 Alaska", 57, -5, 135, 172, 5, "North American 1927- Alaska"},
    {"NAD27 Bahamas", 58, -4, 154, 178, 5, "North American 1927- Bahamas (excluding San Salvador Island)"},
    {"NAD27 Canada", 59, -10, 158, 187, 5, "North American 1927- Canada and Newfoundland"},
    {"NAD27 Caribbean", 61, -7, 152, 178, 5,
     "North American 1927- Caribbean (Barbados, Caicos, Islands, Cuba, Dom. Rep., Grand Cayman, Jamaica, "
     "Leeward and Turks Islands)"},
    {"NAD27 Central", 62, 0, 125, 194, 5,
     "North American 1927- Central America (Belize, Costa Rica, El Salvador, Guatemala, Honduras, "
     "Nicaragua)"},
    {"NAD27 Canal Zone", 60, 0, 125, 201, 5, "North American 1927- Canal Zone"},
    {"NAD27 CONUS", 63, -8, 160, 176, 5, "North American 1927- Mean Value (CONUS)"},
    {"NAD27 Cuba", 64, -9, 152, 178, 5, "North American 1927- Cuba"},
    {"NAD27 Greenland", 65, 11, 114, 195, 5, "North American 1927- Greenland (Hayes Peninsula)"},
    {"NAD27 Mexico", 66, -12, 130, 190, 5, "North American 1927- Mexico"},
    {"NAD27 San Salvadr", 67, 1, 140, 165, 5, "North American 1927- San Salvador Island"},
    {"NAD83", 68, 0, 0, 0, 8, "North American 1983- Alaska, Canada, Central America, CONUS, Mexico"},
    {"Nahrwn Saudi Arbia", 70, -231, -196, 482, 6, "Saudi Arbia"},
    {"Nahrwn United Arab", 71, -249, -156, 381, 6, "United Arab Emirates"},
    {"Nahrwn Masirah Ilnd", 69, -247, -148, 369, 6, "Masirah Island (Oman)"},
    {"Naparima BWI", 72, -2, 374, 172, 11, "Trinidad and Tobago"},
    {"Observatorio 1966", 73, -425, -169, 81, 11, "Corvo and Flores Islands (Azores)"},
    {"Old Egyptian", 74, -130, 110, -13, 9, "Egypt"},
    {"Oman", 76, -346, -1, 224, 6, "Oman"},
    {"Ord Srvy Grt Britn", 77, 375, -111, 431, 1, "England, Isle of Man, Scotland, Shetland Isl., Wales"},
    {"Pico De Las Nieves", 78, -307, -92, 127, 11, "Canary Islands"},
    {"Pitcairn Astro 1967", 79, 185, 165, 42, 11, "Pitcairn Islands"},
    {"Potsdam", 80, 587, 16, 393, 3, "Germany"},
    {"Prov So Amricn '56", 81, -288, 175, -376, 11,
     "Bolivia, Chile, Colombia, Ecuador, Guyana, Peru, Venezuela"},
    {"Prov So Chilean '63", 82, 16, 196, 93, 11, "Provisional South Chilean '63- South Chile"},
    {"Puerto Rico", 83, 11, 72, -101, 5, "Puerto Rico & Virgin Islands"},
    {"Qatar National", 84, -128, -283, 22, 11, "Qatar"},
    {"Qornoq", 85, 164, 138, -189, 11, "South Greenland"},
    {"Reunion", 86, 94, -948, -1262, 11, "Mascarene Island"},
    {"Rome 1940", 87, -225, -65, 9, 11, "Sardinia Island"},
    {"RT 90", 88, 498, -36, 568, 3, "Sweden"},
    {"South American '69", 93, -57, 1, -41, 17,
     "Argentina, Bolivia, Brazil, Chile, Colombia, Ecuador, Guyana, Paraguay, Peru, Venezuela, Trinidad and "
     "Tobago"},
    {"Santo (Dos)", 89, 170, 42, 84, 11, "Espirito Santo Island"},
    {"Sao Braz", 90, -203, 141, 53, 11, "Sao Braz- Sao Miguel, Santa Maria Islands (Azores)"},
    {"Sapper Hill 1943", 91, -355, 16, 74, 11, "East Falkland Island"},
    {"South Asia", 94, 7, -10, -26, 14, "Singapore"},
    {"Schwarzeck", 92, 616, 97, -251, 4, "Namibia"},
    {"Southeast Base", 95, -499, -249, 314, 11, "Porto Santo and Madiera Islands"},
    {"Southwest Base", 96, -104, 167, -38, 11,
     "Faial, Graciosa, Pico, Sao Jorge and Terceira Islands (Azores)"},
    {"Timbalai 1948", 97, -689, 691, -46, 7, "Brunei and E. Malaysia (Sarawak and Sabah)"},
    {"Tokyo", 98, -128, 481, 664, 3, "Japan, Korea, Okinawa"},
    {"Tristan Astro 1968", 99, -632, 438, -609, 11, "Tristan da Cunha"},
    {"Viti Levu 1916", 100, 51, 391, -36, 6, "Viti Levu/Fiji Islands"},
    {"Wake-Eniwetok '60", 101, 101, 52, -39, 10, "Marshall Island"},
    {"WGS 72", 102, 0, 0, 5, 18, "World Geodetic System 1972"},
    {"WGS 84", 103, 0, 0, 0, 19, "World Geodetic System 1984"},
    {"Zanderij", 104, -265, 120, -358, 11, "Surinam"},
    {"User", 0, 0, 0, 0, 20, ""},
}};

} // namespace

// Returns a fixed-extent view of the 20 ellipsoid rows, where position k - 1 holds ellipsoid
// number k: WGS 84, number 19, sits at position 18, and the all-zero "User" row, number 20, at
// position 19. Adding, removing or reordering a row would shift these positions under the numbers
// that the datum rows, kWgs84EllipsoidNumber and kUserEllipsoidNumber refer to. The extent is
// kEllipsoidCount, so the row count and that constant have to change together.
std::span<const TEllipsoid, kEllipsoidCount> Ellipsoids() {
    return kEllipsoids;
}

// Returns a fixed-extent view of the 104 datum rows in list order. Position is not FileIndex:
// position 7 holds "Astronomic Stn '52" with FileIndex 10, and the "User" row at position 103 has
// FileIndex 0, the same as "Adindan" at position 0, so indexing this span with a FileIndex gives
// the wrong row. WGS 84 is position 101 and "User" position 103, matching kWgs84DatumPosition and
// kUserDatumPosition; inserting a row before them moves both.
std::span<const TDatum, kDatumCount> Datums() {
    return kDatums;
}

// Maps the datum's 1-based Ellipsoid number to its row by subtracting one. For "Adindan",
// Ellipsoid 6 gives index 5, "Clarke 1880"; for the WGS 84 datum, 19 gives index 18, "WGS 84"; for
// the "User" datum, 20 gives index 19, the all-zero "User" ellipsoid.
const TEllipsoid& EllipsoidOf(const TDatum& datum) {
    // The subtraction happens in int before the cast, and std::array's subscript does no range
    // check, so the datum must carry a number from 1 to 20: a 0 would become -1 and, cast to
    // std::size_t, a huge index. Every row of the datum table meets this, so any datum taken from
    // Datums() stays in range; a datum built elsewhere has to keep the same range. The returned
    // reference points into the constant table and stays valid for the whole run.
    return kEllipsoids[static_cast<std::size_t>(datum.Ellipsoid - 1)];
}

} // namespace korvane
