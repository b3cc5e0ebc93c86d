/*
 * Checks Optional, a QML item that makes its content when it is shown and puts it among its
 * parent's children. Two tests build a row from the text held here; the others write QML files to
 * a temporary folder, to control when a source exists and whether it can be made. Each test
 * changes the row's properties from outside and then looks at the part's item. Child order,
 * positions and warnings are read through the helpers.
 */
#include "ui/widgets/layout/Optional.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

namespace {

using OptionalTest = EngineTest;

// A row laid out by a layout, with a fixed item on each side of a part and a bound component inside it.
constexpr auto RowQml = R"(
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui

RowLayout {
    id: row
    property bool shows: false
    property bool keeps: false
    property string text: "made"
    spacing: 0
    Item { objectName: "before"; implicitWidth: 10 }
    Optional {
        objectName: "part"
        shown: row.shows
        kept: row.keeps
        Item { objectName: "inside"; property string text: row.text; Layout.preferredWidth: 50 }
    }
    Item { objectName: "after"; implicitWidth: 10 }
}
)";

class Row {
public:
    Row() {
        // The address given with the text stands for the file in error messages and is the base
        // for relative names. create() gives null if the text has an error, and the methods below
        // need a row that was made.
        QQmlComponent component(&Engine::views().qmlEngine());
        component.setData(RowQml, QUrl("qrc:/OptionalTest.qml"));
        m_row.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(m_row) << component.errorString().toStdString();
    }

    QQuickItem& row() const { return *m_row; }
    Optional* part() const { return m_row->findChild<Optional*>("part"); }
    // A RowLayout places its items in the order of childItems(), so this shows whether a made item
    // went in at its part's place or at the end.
    QStringList order() const {
        QStringList names;
        for (const QQuickItem* child : m_row->childItems()) {
            if (child->isVisible())
                names.append(child->objectName());
        }
        return names;
    }
    qreal xOf(const char* name) const {
        // A layout sets positions while it is polished, which otherwise waits for a frame. Asking
        // for it and carrying it out here makes x current. The result is -1 if no child has the
        // name.
        m_row->polish();
        m_row->ensurePolished();
        for (const QQuickItem* child : m_row->childItems()) {
            if (child->objectName() == name)
                return child->x();
        }
        return -1;
    }

private:
    std::unique_ptr<QQuickItem> m_row;
};

TEST_F(OptionalTest, MakesItsItemOnlyWhileShownAndPlacesItWhereItStands) {
    const Row row;
    ASSERT_TRUE(row.part());
    EXPECT_EQ(row.part()->item(), nullptr);
    EXPECT_EQ(row.order(), QStringList({"before", "after"}));
    EXPECT_EQ(row.xOf("after"), 10);

    row.row().setProperty("shows", true);
    // No step is needed after the property change: the binding on `shown` runs at once and makes
    // the item.
    QQuickItem* item = row.part()->item();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("text").toString(), "made"); // its bindings reach the ids of the file
    EXPECT_EQ(row.order(), QStringList({"before", "inside", "after"}));
    EXPECT_EQ(row.xOf("inside"), 10);
    // The first item's 10 and the made one's 50 add up to 60; a part with a width of its own would
    // push this further.
    EXPECT_EQ(row.xOf("after"), 60); // its own Layout properties count, and the part takes no room

    const QPointer gone(item);
    row.row().setProperty("shows", false);
    EXPECT_EQ(row.part()->item(), nullptr);
    EXPECT_EQ(row.order(), QStringList({"before", "after"}));
    // The part lets go of its item at once, but the deletion waits as an event, which has to be
    // delivered before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
}

TEST_F(OptionalTest, AKeptItemStaysOnceMade) {
    const Row row;
    row.row().setProperty("keeps", true);
    row.row().setProperty("shows", true);
    QQuickItem* item = row.part()->item();
    ASSERT_TRUE(item);
    row.row().setProperty("shows", false);
    row.row().setProperty("shows", true);
    // The same address after hiding and showing means that the item was not made afresh.
    EXPECT_EQ(row.part()->item(), item);
}

// ASSERT_TRUE leaves the function by a plain return, so this one has to return void. The file is
// closed on the way out, so its text is complete before a component reads it.
void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST_F(OptionalTest, ASourceIsReadOnlyAsItIsFirstMadeAndGetsItsProperties) {
    const QTemporaryDir dir;
    writeFile(dir, "Row.qml", R"(
import QtQuick
import Lumora.Ui
Row {
    property bool shows: false
    Optional { objectName: "part"; shown: parent.shows; kept: true; source: "Part.qml"; properties: ({ word: "made" }) }
}
)");
    // Loaded from a file address, the row has its part's source looked up in the same folder.
    QQmlComponent component(&Engine::views().qmlEngine(), QUrl::fromLocalFile(dir.filePath("Row.qml")));
    const std::unique_ptr<QObject> row(component.create());
    ASSERT_TRUE(row) << component.errorString().toStdString();
    auto* part = row->findChild<Optional*>("part");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->item(), nullptr);

    // The part's file is written only now: had it been read before, the part could not be made.
    writeFile(dir, "Part.qml", "import QtQuick\nItem { required property string word }\n");
    row->setProperty("shows", true);
    QQuickItem* item = part->item();
    ASSERT_TRUE(item);
    // The property is required, so the item could not be made if its value came only after
    // creation.
    EXPECT_EQ(item->property("word").toString(), "made");
    // The item belongs to the row and not to the part, so the row places it like any child of its
    // own.
    EXPECT_EQ(item->parentItem(), row.get());

    row->setProperty("shows", false);
    EXPECT_EQ(part->item(), item) << "kept once made";
}

/// Counts the warnings that a part cannot be made, while it stands.
class PartWarnings {
public:
    // Qt takes a plain function as its handler, so the count and the earlier handler have to be
    // static. That allows only one such object at a time: a second would save count() as the
    // earlier handler, and count() would then call itself.
    PartWarnings() {
        s_seen = 0;
        s_before = qInstallMessageHandler(count);
    }
    ~PartWarnings() { qInstallMessageHandler(s_before); }
    PartWarnings(const PartWarnings&) = delete;
    PartWarnings& operator=(const PartWarnings&) = delete;

    static int seen() { return s_seen; }

private:
    // The awaited warnings are counted and go no further; other messages reach the earlier handler
    // as usual.
    static void count(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith("A part cannot be made"))
            ++s_seen;
        else
            s_before(type, context, message);
    }

    static inline QtMessageHandler s_before = nullptr;
    static inline int s_seen = 0;
};

TEST_F(OptionalTest, ASourceThatCannotBeMadeIsWarnedOfOnceUntilItChanges) {
    const QTemporaryDir dir;
    writeFile(dir, "Row.qml", R"(
import QtQuick
import Lumora.Ui
Row {
    property bool shows: false
    property string part: "Broken.qml"
    Optional { objectName: "part"; shown: parent.shows; source: parent.part }
}
)");
    // A binding without a value is a syntax error, so this source fails while the row that names
    // it still loads.
    writeFile(dir, "Broken.qml", "import QtQuick\nItem { width: }\n");
    writeFile(dir, "Part.qml", "import QtQuick\nItem {}\n");
    QQmlComponent component(&Engine::views().qmlEngine(), QUrl::fromLocalFile(dir.filePath("Row.qml")));
    const std::unique_ptr<QObject> row(component.create());
    ASSERT_TRUE(row) << component.errorString().toStdString();
    auto* part = row->findChild<Optional*>("part");
    ASSERT_TRUE(part);

    const PartWarnings warnings;
    // The part is shown three times with the same broken source, but only the first failure may be
    // warned of. The last value leaves it shown, so that the change of source below takes effect
    // at once.
    for (const bool shows : {true, false, true, false, true})
        row->setProperty("shows", shows);
    EXPECT_EQ(part->item(), nullptr);
    EXPECT_EQ(PartWarnings::seen(), 1);

    row->setProperty("part", "Part.qml");
    EXPECT_TRUE(part->item()) << "another source is tried";
    EXPECT_EQ(PartWarnings::seen(), 1);
}

} // namespace
