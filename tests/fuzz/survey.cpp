// The first-run survey that remote settings hold as text: its questions, branches, interests and recommendations,
// for a learner of each country and trial, with the real-reward events that mark an interest's courses.

#include "FuzzEngine.h"
#include "protocol/Etc.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"

namespace {

/// The learner whom the survey is for, from the input's length, so that the text stays the survey's alone.
SurveyAudience audienceOf(size_t size) {
    static const char* const countries[] = {"Global", "Korea", "Japan"};
    return {.country = countries[size / 2 % 3],
            .inLevelTestGroup = size % 2 == 1,
            .inLearningTypeGroup = size / 6 % 2 == 1,
            .campaign = size / 12 % 2 == 1 ? "spring_2027" : ""};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& survey = TutorialSurveyManager::Instance();
    survey.ResetSurvey();
    survey.CurrentQuestion.reset();
    survey.RealRewardEventInfos.clear();
    for (const int course : {5, 53})
        survey.RealRewardEventInfos.append(
            std::make_shared<ThPacket::Etc::RealRewardEventInfo>(ThPacket::Etc::RealRewardEventInfo{
                .bannerImageUrl = "http://127.0.0.1:9/banner.png", .targetCourse = ContentsType{course}}));
    survey.RealRewardEventInfos.append(nullptr);
    survey.start(Fuzz::bytes(data, size), audienceOf(size));
    // Answers each question with its options in turn, steps back now and then, and asks for what the answers lead to.
    for (int step = 0; step < 12 && survey.CurrentQuestion; ++step) {
        const auto options = survey.CurrentQuestion->examples.size();
        if (step % 5 == 4)
            survey.Previous();
        else if (!survey.Next(options ? int(step % options) : 0))
            break;
    }
    survey.Init();
    for (const InterestInfo& interest : survey.GetInterests())
        survey.SelectedInterest = interest.name;
    survey.HasChallenge();
    survey.HasInterests();
    survey.answerPath();
    survey.GetRecommendContents();
    survey.GetRecommendContentsForServer();
    survey.GetQuestion();
    return 0;
}
