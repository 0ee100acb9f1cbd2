/*
 * Holds the supported client versions as one static table, handed out as a span or as texts, and
 * translates a client version into its protocol version.
 */
#include "gamelib/versions.h"

#include <utility>

namespace velmo {
namespace {

// Kept in ascending order by hand, since both getters pass the order on unchanged.
constexpr int SupportedClients[] = {
    740,  741,  750,  755,  760,  770,  772,  780,  781,  782,  790,  792,  800,  810,  811,  820,  821,  822,  830,
    831,  840,  842,  850,  853,  854,  855,  857,  860,  861,  862,  870,  871,  900,  910,  920,  931,  940,  943,
    944,  951,  952,  953,  954,  960,  961,  963,  970,  971,  972,  973,  980,  981,  982,  983,  984,  985,  986,
    1000, 1001, 1002, 1010, 1011, 1012, 1013, 1020, 1021, 1022, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038,
    1039, 1040, 1041, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1070,
    1071, 1072, 1073, 1074, 1075, 1076, 1080, 1081, 1082, 1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1099,
    1100, 1281, 1285, 1286, 1287, 1291, 1300, 1310, 1311, 1314, 1316, 1320, 1321, 1322, 1332, 1334, 1336, 1337, 1340,
    1400, 1405, 1410, 1412, 1500, 1501, 1503, 1510, 1511, 1512, 1513, 1514, 1520, 1521, 1522, 1523, 1524, 1525};

/// The client versions whose protocol version is another number.
constexpr std::pair<int, int> ProtocolVersions[] = {{980, 971}, {981, 973}, {982, 974},  {983, 975}, {984, 976},
                                                    {985, 977}, {986, 978}, {1001, 979}, {1002, 980}};

} // namespace

std::span<const int> getSupportedClients()
{
    // The table is static, so the span stays valid for the whole run.
    return SupportedClients;
}

QStringList supportedClientNames()
{
    QStringList names;
    for (const int version : SupportedClients)
        names << QString::number(version);
    return names;
}

int getClientProtocolVersion(int clientVersion)
{
    // 980 gives 971, while 860 is not listed and comes back unchanged, as does an unsupported
    // number. Translate once only: 1002 gives 980, and a second pass would turn that into 971.
    for (const auto& [client, protocol] : ProtocolVersions) {
        if (client == clientVersion)
            return protocol;
    }
    return clientVersion;
}

} // namespace velmo
