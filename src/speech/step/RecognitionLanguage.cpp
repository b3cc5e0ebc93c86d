/*
 * Picks the recogniser's tag from the app's configured language, with English for any not listed.
 */
#include "speech/step/RecognitionLanguage.h"

#include "core/AppConfig.h"

QString recognitionLanguage() {
    switch (AppConfig::Instance().AppType) {
    case LanguageType::Korean: return "ko-KR";
    case LanguageType::Japanese: return "ja-JP";
    case LanguageType::Chinese: return "zh-CN";
    default: return "en-US";
    }
}
