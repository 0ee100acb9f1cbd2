/*
 * Decides which RSA modulus and operating-system code a login uses. `setRsa` writes the key to the
 * features and also to the session, whose copy then tells `chooseRsa` which key is in use. A key
 * that is neither of the two known here counts as set by other means and is left alone.
 */
#include "gamelib/login_keys.h"

#include "engine/core/application.h"
#include "engine/world/features.h"
#include "gamelib/login_session.h"

namespace velmo {
namespace {

// Decimal digits, compared as text by `isOfficialOrmund`, so the same number written differently
// would not be recognised.
constexpr auto VARNEL_RSA =
    "25119606442177346339193495873377431229207255975048411982584447474677513322092041279437914466679249057972"
    "95711208035926526816583537177596072529044261606409572474854282423890124700283769348203782317227256274790"
    "96477824792901045085420518852289119740438140657624953750379521808686880464334207779921136901518828972757"
    "67255346365993617587669103684776470381518695173764617016567425059867135648668017944069059671525399468456"
    "91347781778313534371969950923943525802426413783830327720432424510070061880870412669691907631212111826846"
    "8673157456938423845525486532727086373679494100360842774193542958458083195191935851383746627739957";

constexpr auto COMMUNITY_RSA =
    "19517337648696529461094676854242118158591577171905860542348676519131282154814195939538637761475762620437"
    "49928578816578674309730325490830121465824909389768891971990994059327098565208132576709925588546407287757"
    "99301977206780700539574464926444994859198549161813959668843080697028808019872551992025347070389326055125"
    "03818376650714162779426015837909910970252485880357053357652519536077314718627356158160841724476422976331"
    "08224191664192846383639552702041428011972578851286937873502606027169612186301545209473398608108575493483"
    "4673159946012557414499064214972663552119974800871179048240921424223170571156755444838609713938393";

/// Up to this client version, servers know one operating system only.
constexpr int LastSingleOsVersion = 760;
constexpr int SingleOs = 2;

// The leading dots mean that only names below these domains match, not the bare domains. Case is
// ignored.
bool isOfficialHost(const QString& host)
{
    return host.endsWith(".ormund.invalid", Qt::CaseInsensitive)
           || host.endsWith(".varnel.invalid", Qt::CaseInsensitive);
}

} // namespace

LoginKeys::LoginKeys(Features& features, LoginSession& session, const QString& communityKey)
    : m_features(features), m_session(session), m_communityKey(communityKey.isEmpty() ? COMMUNITY_RSA : communityKey)
{
    // The session can outlive this object, so a key it already holds is kept.
    if (session.currentRsa.isEmpty())
        setRsa(m_communityKey);
}

void LoginKeys::chooseRsa(const QString& host)
{
    // Returning here leaves the operating-system code alone too, even for old client versions.
    if (!isOfficialOrmund() && getRsa() != m_communityKey)
        return;
    if (isOfficialHost(host)) {
        setRsa(VARNEL_RSA);
        m_features.customOs = int(Application::os() == u"windows" ? OsTypes::Windows : OsTypes::Linux);
    } else {
        // Has to be asked before `setRsa` below, which changes the answer. A code set while the
        // community key was in use is not reset.
        if (isOfficialOrmund())
            m_features.customOs = -1;
        setRsa(m_communityKey);
    }
    // Comes last to override either branch: version 760 gets this code, 761 keeps what was chosen
    // above.
    if (m_features.clientVersion() <= LastSingleOsVersion)
        m_features.customOs = SingleOs;
}

void LoginKeys::setRsa(const QString& modulus, const QString& exponent)
{
    m_features.publicKey = {modulus, exponent};
    m_session.currentRsa = modulus;
}

QString LoginKeys::getRsa() const
{
    return m_session.currentRsa;
}

bool LoginKeys::isOfficialOrmund() const
{
    return getRsa() == VARNEL_RSA;
}

} // namespace velmo
