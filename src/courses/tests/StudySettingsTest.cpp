/*
 * Checks that study settings survive a round trip through the preferences, apart for each course
 * and learner. Load and Save work on the one shared ReadyLearningInfo, so a test changes its
 * fields between the calls and reads them back after a Load.
 */
#include "core/Port.h"
#include "courses/start/StudySettingsStore.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/ReadyLearningInfo.h"
#include "protocol/Common.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"

namespace {

class StoredStudySettings : public EngineTest {
protected:
    struct Learner : PreferenceScope {
        QByteArray userId() const override { return QByteArray(12, learner); }
        // Static, so that a test can change the learner while the scope is already in place.
        static inline char learner = 'a';
    };

    StoredStudySettings() {
        // The static outlives a test, and one that ended as learner b would otherwise pass b on to
        // the next.
        Learner::learner = 'a';
        m_plugs.add<Learner>();
        // The contentsTypeString is the key of a course's settings in the stored JSON, as "Life"
        // below.
        ContentsTable::addFromJson(R"([{"contentsType": 5, "contentsTypeString": "Life"},
                                       {"contentsType": 30, "contentsTypeString": "Travel"}])");
    }
    static ReadyLearningInfo& settings() { return ReadyLearningInfo::Instance(); }
    static QString stored() { return UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::ReadyLearningInfo); }

    const ContentsType life{5};
    const ContentsType travel{30};

private:
    Plugs m_plugs;
};

TEST_F(StoredStudySettings, EachCourseKeepsItsOwn) {
    StudySettingsStore::Load(life);
    settings().StartIndex = 3;
    settings().SentenceLevel = AnswerLevel::Level3;
    settings().PlayType = PlayerType::RandomPlay;
    StudySettingsStore::Save(life);
    const QString lifeSettings = StudySettingsStore::ToString();
    EXPECT_TRUE(stored().contains(R"("SentenceLevel":"Level3")"));

    StudySettingsStore::Load(travel);
    // The default replaces the 3 still in the shared settings from the other course.
    EXPECT_EQ(settings().StartIndex, 1);
    settings().IsListening = false;
    StudySettingsStore::Save(travel);

    StudySettingsStore::Load(life);
    EXPECT_EQ(StudySettingsStore::ToString(), lifeSettings);
    StudySettingsStore::Load(travel);
    EXPECT_FALSE(settings().IsListening);

    Learner::learner = 'b';
    StudySettingsStore::Load(life);
    EXPECT_EQ(settings().StartIndex, 1) << "another learner on the same device starts from the defaults";
    EXPECT_EQ(settings().PlayType, PlayerType::repeat_on);
    Learner::learner = 'a';
    StudySettingsStore::Load(life);
    EXPECT_EQ(StudySettingsStore::ToString(), lifeSettings);
}

TEST_F(StoredStudySettings, ThePhonesSettingsFromBeforeGoToTheFirstLearnerToStudy) {
    // Stored without an account, so it belongs to the device. The first Load hands it to learner
    // a, and b then finds nothing.
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::ReadyLearningInfo, R"({"Life":{"StartIndex":4}})");
    StudySettingsStore::Load(life);
    EXPECT_EQ(settings().StartIndex, 4);
    Learner::learner = 'b';
    StudySettingsStore::Load(life);
    EXPECT_EQ(settings().StartIndex, 1) << "taken once";
}

TEST_F(StoredStudySettings, RubbishGivesTheDefaultsAndAListOfCardsIsNeverStored) {
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::ReadyLearningInfo, "{broken");
    StudySettingsStore::Load(life);
    EXPECT_TRUE(settings().IsWord && settings().IsSentence && settings().IsListening);
    EXPECT_EQ(settings().PlayType, PlayerType::repeat_on);

    settings().LearningContentsType = ReadyLearningInfo::LearningType::All;
    StudySettingsStore::Save(life);
    // The unreadable text is still there: neither Load, which fell back to the defaults, nor Save
    // under the scope All wrote over it.
    EXPECT_EQ(stored(), "{broken");
}

} // namespace
