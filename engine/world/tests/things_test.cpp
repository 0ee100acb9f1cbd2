/*
 * Checks the two asset files, thing types and sprites, from encoding to lookup. The fixture builds
 * one small type and one picture, and each test writes them out whole, damaged or with impossible
 * values and loads them through Things. The last test reads the installed assets instead and
 * compares them with the species manifest.
 */
#include "engine/world/asset_format.h"
#include "engine/world/things.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace velmo {

namespace {

class AssetFiles : public testing::Test {
protected:
    AssetFiles()
    {
        // The attribute is number 254 of 256 bits, so a set cut short on the way would lose it.
        lamp.attributes.set(size_t(ThingAttr::Chargeable));
        picture.fill(Qt::blue);
        // One red pixel beside a blue one makes the picture differ from its mirror image.
        picture.setPixelColor(0, 0, Qt::red);
        pixels = assets::packPixels(picture);
        const assets::SpriteEntry entry{0, quint32(pixels.size()), 2, 1};
        // Both entries point at the same packed bytes; the second only adds the mirror flag.
        index = assets::encodeSpriteIndex({entry, {entry.offset, entry.length, 2, 1, true}});
        log::setConsoleLevel(log::Level::Fatal);
    }
    ~AssetFiles() override { log::setConsoleLevel(log::Level::Warning); }

    QString saved(const QByteArray& contents)
    {
        // Each call takes a new name, so files already loaded stay untouched. The file is closed
        // on return, before the caller opens it.
        QFile file(m_folder.filePath(QString::number(++m_files)));
        file.open(QFile::WriteOnly);
        file.write(contents);
        return file.fileName();
    }

    static QByteArray flipped(QByteArray bytes, qsizetype position)
    {
        bytes[position] = char(~bytes[position]);
        return bytes;
    }

    Things things;
    // Two patterns in two phases need exactly the four sprites listed. The id is too large for a
    // signed 16-bit number and the name is not plain ASCII.
    ThingType lamp{.category = ThingCategory::Item,
                   .id = 40000,
                   .name = "lâmpada",
                   .patternsX = 2,
                   .phases = 2,
                   .displacement = {-3, 4},
                   .light = {5, 0xffffcc00},
                   .market = {.category = 7},
                   .sprites = {1, 2, 3, 4}};
    QImage picture{2, 1, QImage::Format_ARGB32_Premultiplied};
    QByteArray pixels;
    QByteArray index;

private:
    QTemporaryDir m_folder;
    int m_files = 0;
};

TEST_F(AssetFiles, ReadBackAsWritten)
{
    ASSERT_TRUE(things.loadTypes(saved(assets::encodeTypes({.contentRevision = 9, .types = {lamp}}))));
    ASSERT_TRUE(things.loadSprites(saved(index + pixels)));
    const ThingType& type = things.type(ThingCategory::Item, "lâmpada");
    // Name and id must lead to the same object, hence the compared addresses.
    EXPECT_EQ(&type, &things.type(ThingCategory::Item, 40000));
    EXPECT_FALSE(things.type(ThingCategory::Creature, 40000).isValid());
    EXPECT_EQ(things.contentRevision(), 9);
    EXPECT_EQ(type.attributes, lamp.attributes);
    EXPECT_EQ(type.displacement, lamp.displacement);
    EXPECT_EQ(type.light.color, lamp.light.color);
    EXPECT_EQ(type.market.category, 7);
    // x = -1 wraps to 1, while y = 7 and phase = 2 wrap to 0, which gives index 1 and so sprite 2.
    EXPECT_EQ(type.sprite({.x = -1, .y = 7, .phase = 2}), 2u);
    // Phase 1 skips the two patterns of phase 0: index 2, sprite 3.
    EXPECT_EQ(type.sprite({.phase = 1}), 3u);
    EXPECT_EQ(things.sprite(1), picture);
    EXPECT_EQ(things.sprite(2), picture.mirrored(true, false));
    // Sprite ids start at 1. 0 means none, and 3 is past the two entries.
    EXPECT_TRUE(things.sprite(0).isNull() && things.sprite(3).isNull());
}

TEST_F(AssetFiles, DamageIsRefusedAndLeavesWhatWasLoaded)
{
    const QByteArray types = assets::encodeTypes({.types = {lamp}});
    ASSERT_TRUE(things.loadTypes(saved(types)) && things.loadSprites(saved(index + pixels)));
    // Every shorter length and every single changed byte must be noticed.
    for (qsizetype position = 0; position < types.size(); ++position) {
        EXPECT_FALSE(things.loadTypes(saved(types.first(position)))) << position;
        EXPECT_FALSE(things.loadTypes(saved(flipped(types, position)))) << position;
    }
    for (qsizetype position = 0; position < index.size(); ++position)
        EXPECT_FALSE(things.loadSprites(saved(flipped(index, position) + pixels))) << position;
    // With one byte missing, the index promises more pixels than the file holds.
    EXPECT_FALSE(things.loadSprites(saved(index + pixels.chopped(1))));
    // The failed loads above must have left the first good one in place.
    EXPECT_TRUE(things.type(ThingCategory::Item, 40000).isValid());
    EXPECT_EQ(things.sprite(1), picture);

    for (const qsizetype position : {qsizetype(0), pixels.size() - 1}) {
        // Damaged pixels do not stop the file from loading; they show only when the sprite is
        // asked for, which is then null.
        ASSERT_TRUE(things.loadSprites(saved(index + flipped(pixels, position))));
        EXPECT_TRUE(things.sprite(1).isNull()) << position;
    }
}

TEST_F(AssetFiles, ImpossibleCountsAreRefusedUnderASoundSignature)
{
    // The encoder signs these values correctly, so only a check of the values can refuse them.
    // With 255 phases the lamp would need 510 sprites but has 4; the width does not enter that
    // product and needs a bound of its own.
    for (const auto& [member, value] :
         {std::pair{&ThingType::phases, 0}, {&ThingType::phases, 255}, {&ThingType::width, 99}}) {
        ThingType type = lamp;
        type.*member = value;
        EXPECT_FALSE(things.loadTypes(saved(assets::encodeTypes({.types = {type}})))) << value;
    }
    // One packed byte claims 60000 by 60000 pixels, which at four bytes each would take 14.4 GB.
    EXPECT_FALSE(things.loadSprites(saved(assets::encodeSpriteIndex({{0, 1, 60000, 60000}}) + pixels)));
}

TEST_F(AssetFiles, EverySpeciesHasItsLookAndAPictureOfItsOwn)
{
    const QString package = QCoreApplication::applicationDirPath() + "/../share/velmo/";
    ASSERT_TRUE(things.loadTypes(package + "things/1098/Ormund.dat"));
    ASSERT_TRUE(things.loadSprites(package + "things/1098/Ormund.spr"));
    QFile manifest(package + "data/species.json");
    ASSERT_TRUE(manifest.open(QFile::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(manifest.readAll())["species"].toArray();
    // An empty or misread manifest would let the loop below pass without checking anything.
    EXPECT_GT(rows.size(), 1000);

    QHash<SpriteId, QString> owners;
    for (const QJsonValue& row : rows) {
        const ThingType& type = things.type(ThingCategory::Creature, row["look"].toInt());
        // Direction 2 is south, the creature seen from the front.
        const SpriteId front = type.sprite({.x = 2});
        EXPECT_EQ(type.name, row["name"].toString());
        EXPECT_FALSE(things.sprite(front).isNull()) << type.name.toStdString();
        // The exchange returns the sprite's former owner, which is empty unless two species share
        // a picture.
        EXPECT_EQ(std::exchange(owners[front], type.name), "") << type.name.toStdString();
    }
    const std::map<QString, int> fixedLooks{
        {"abomasnow", 3068}, {"abra", 966}, {"alolan dugtrio", 3643}, {"arceus", 3101}, {"professor", 1987}};
    for (const auto& [name, look] : fixedLooks)
        EXPECT_EQ(things.type(ThingCategory::Creature, name).id, look);
}

} // namespace

} // namespace velmo
