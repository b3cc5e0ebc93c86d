// The first-run survey that remote settings hold as text: its questions, branches, interests and recommendations.

#include "FuzzEngine.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& survey = TutorialSurveyManager::Instance();
    survey.ResetSurvey();
    survey.start(Fuzz::bytes(data, size), {.country = "Global", .inLevelTestGroup = size % 2 == 1});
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
    survey.GetRecommendContents();
    survey.GetRecommendContentsForServer();
    return 0;
}
