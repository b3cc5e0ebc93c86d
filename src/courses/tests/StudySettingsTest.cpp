#include "courses/start/StudySettingsStore.h"
#include "engine/Preferences.h"
#include "model/ReadyLearningInfo.h"
#include "protocol/Common.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"

namespace {

class StoredStudySettings : public EngineTest {
protected:
    StoredStudySettings() {
        ContentsTable::addFromJson(R"([{"contentsType": 5, "contentsTypeString": "Life"},
                                       {"contentsType": 30, "contentsTypeString": "Travel"}])");
    }
    static ReadyLearningInfo& settings() { return ReadyLearningInfo::Instance(); }

    const ContentsType life{5};
    const ContentsType travel{30};
};

TEST_F(StoredStudySettings, EachCourseKeepsItsOwn) {
    StudySettingsStore::Load(life);
    settings().StartIndex = 3;
    settings().SentenceLevel = AnswerLevel::Level3;
    settings().PlayType = PlayerType::RandomPlay;
    StudySettingsStore::Save(life);
    const QString lifeSettings = StudySettingsStore::ToString();
    EXPECT_TRUE(Preferences::GetString("ReadyLearningInfo").contains(R"("SentenceLevel":"Level3")"));

    StudySettingsStore::Load(travel);
    EXPECT_EQ(settings().StartIndex, 1);
    settings().IsListening = false;
    StudySettingsStore::Save(travel);

    StudySettingsStore::Load(life);
    EXPECT_EQ(StudySettingsStore::ToString(), lifeSettings);
    StudySettingsStore::Load(travel);
    EXPECT_FALSE(settings().IsListening);
}

TEST_F(StoredStudySettings, RubbishGivesTheDefaultsAndAListOfCardsIsNeverStored) {
    Preferences::SetString("ReadyLearningInfo", "{broken");
    StudySettingsStore::Load(life);
    EXPECT_TRUE(settings().IsWord && settings().IsSentence && settings().IsListening);
    EXPECT_EQ(settings().PlayType, PlayerType::repeat_on);

    settings().LearningContentsType = ReadyLearningInfo::LearningType::All;
    StudySettingsStore::Save(life);
    EXPECT_EQ(Preferences::GetString("ReadyLearningInfo"), "{broken");
}

} // namespace
