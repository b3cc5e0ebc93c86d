// What the seeded learners and the game's team write for the learner: the study board's topics, the groups' pages,
// the guestbooks, the greetings on the seeded learners' profiles, the team's announcements and answers in a chat. It
// is kept in English and shown in the reader's language.

#include "server/social/Society.h"

#include <array>

namespace Server::Society {
namespace {

// One text in its three forms, with the text itself as its only key. What is kept elsewhere has to
// equal one of the forms byte for byte to be recognised: the seeds' greeting "Grammar fan." is
// found here because both literals agree, so a change of wording in one place needs the same
// change in the other.
struct Writing {
    const char* english;
    const char* korean;
    const char* japanese;
};

// clang-format off
constexpr std::array Writings{
    // The study board's topics.
    Writing{"How do you remember the words of a card for more than a day?",
            "카드의 단어를 하루 넘게 기억하려면 어떻게 하세요?",
            "カードの単語を一日以上覚えておくには、どうしていますか？"},
    Writing{"Saying the sentence out loud three times helps me a lot.",
            "문장을 소리 내어 세 번 말하면 많이 도움이 돼요.",
            "文を声に出して三回言うと、とても役に立ちます。"},
    Writing{"Is it better to study in the morning or at night?",
            "아침에 공부하는 게 좋을까요, 밤에 하는 게 좋을까요?",
            "勉強するなら朝と夜、どちらがいいですか？"},
    Writing{"Who wants to race in the word quiz this week?",
            "이번 주 단어 퀴즈에서 같이 겨룰 사람 있어요?",
            "今週の単語クイズで一緒に競争したい人はいますか？"},
    Writing{"My best combo today was 12!", "오늘 제 최고 콤보는 12였어요!", "今日の最高コンボは12でした！"},
    Writing{"Good morning from Seoul, everyone.", "여러분, 서울에서 좋은 아침 인사 보내요.",
            "みなさん、ソウルからおはようございます。"},
    Writing{"Which course are you all taking now?", "다들 요즘 어떤 코스를 듣고 있어요?",
            "みなさんは今どのコースを受けていますか？"},
    // The groups' introductions, notices and guestbooks.
    Writing{"Ten words a day, every day. Say hello before you ask to join!",
            "매일 하루에 단어 열 개씩. 가입 신청 전에 인사해 주세요!",
            "毎日、一日十個の単語。参加を申し込む前にあいさつしてね！"},
    Writing{"Weekly goal: 500 points together.", "이번 주 목표: 다 함께 500점.", "今週の目標：みんなで500ポイント。"},
    Writing{"Who is up for a word race tonight?", "오늘 밤 단어 경주할 사람 있어요?",
            "今夜、単語レースをする人はいますか？"},
    Writing{"Great week everyone, we are in the top three!", "모두 멋진 한 주였어요. 우리가 3위 안에 들었어요!",
            "みなさん、すばらしい一週間でした。トップ3に入りました！"},
    Writing{"Phrases for trips and cafes. Everyone is welcome.", "여행과 카페에서 쓰는 표현을 배워요. 누구나 환영해요.",
            "旅行やカフェで使うフレーズ。どなたでも歓迎です。"},
    Writing{"Share one travel phrase a week.", "일주일에 여행 표현 하나씩 나눠요.",
            "週に一つ、旅行のフレーズをシェアしましょう。"},
    Writing{"My favourite phrase: could I have the bill, please?", "제가 좋아하는 표현: 계산서 좀 주시겠어요?",
            "お気に入りのフレーズ：お会計をお願いできますか？"},
    Writing{"Planning a trip to Seoul next spring!", "내년 봄에 서울 여행을 계획하고 있어요!",
            "来年の春にソウル旅行を計画中です！"},
    // The guestbooks.
    Writing{"Nice to meet you! Let's keep our streaks going.", "반가워요! 우리 계속 연속 학습해요.",
            "はじめまして！連続記録を一緒に続けましょう。"},
    Writing{"Your avatar looks great :)", "아바타 정말 멋져요 :)", "アバター、すてきですね :)"},
    Writing{"See you in the friend room!", "친구 방에서 만나요!", "フレンドルームで会いましょう！"},
    Writing{"Thanks for the card yesterday.", "어제 카드 고마워요.", "昨日はカードをありがとう。"},
    Writing{"How many cards did you study today?", "오늘 카드 몇 장 공부했어요?", "今日はカードを何枚勉強しましたか？"},
    Writing{"Good luck with the weekly ranking!", "주간 랭킹 화이팅!", "週間ランキング、がんばってね！"},
    // The greetings on the seeded learners' profiles.
    Writing{"Let's study every day!", "매일 같이 공부해요!", "毎日一緒に勉強しましょう！"},
    Writing{"Busy this month, sorry.", "이번 달은 바빠요, 미안해요.", "今月は忙しいです、ごめんなさい。"},
    Writing{"Looking for study friends :)", "같이 공부할 친구를 찾고 있어요 :)", "一緒に勉強する友だちを探しています :)"},
    Writing{"Hola! Learning a word a day.", "Hola! 하루에 단어 하나씩 배우고 있어요.", "Hola！一日一語ずつ覚えています。"},
    Writing{"I like travel phrases.", "여행 표현을 좋아해요.", "旅行のフレーズが好きです。"},
    Writing{"Practising for my interview.", "면접을 준비하며 연습하고 있어요.", "面接に向けて練習中です。"},
    Writing{"Bonjour! Ask me about cafes.", "Bonjour! 카페에 대해 물어보세요.", "Bonjour！カフェのことなら聞いてね。"},
    Writing{"Top of the week, come and catch me", "이번 주 1등, 따라잡아 보세요", "今週の1位、追いついてみて"},
    Writing{"New here. Hi everyone!", "처음 왔어요. 모두 안녕하세요!", "はじめて来ました。みなさん、こんにちは！"},
    Writing{"Reading one card before work.", "출근 전에 카드 한 장씩 읽어요.", "仕事の前にカードを一枚読んでいます。"},
    Writing{"Words are my hobby.", "단어 공부가 제 취미예요.", "単語が私の趣味です。"},
    Writing{"Listening practice on the bus.", "버스에서 듣기 연습해요.", "バスでリスニングの練習をしています。"},
    Writing{"Ciao! Let's be friends.", "Ciao! 우리 친구해요.", "Ciao！友だちになりましょう。"},
    Writing{"Slow and steady.", "천천히, 꾸준히.", "ゆっくり、着実に。"},
    Writing{"Speaking is the hardest part.", "말하기가 제일 어려워요.", "話すのがいちばん難しいです。"},
    Writing{"Ganbarimasu!", "열심히 할게요!", "がんばります！"},
    Writing{"Study with me in the evenings.", "저녁에 같이 공부해요.", "夕方に一緒に勉強しましょう。"},
    Writing{"Grammar fan.", "문법을 좋아해요.", "文法が大好きです。"},
    Writing{"Learning with my daughter.", "딸과 함께 배우고 있어요.", "娘と一緒に勉強しています。"},
    Writing{"Three cards a day keeps me happy.", "하루 카드 세 장이면 행복해요.", "一日三枚のカードで毎日ハッピーです。"},
    // The team's announcements.
    Writing{"Welcome to Lumora! Study a card a day, and your friends will see how you are doing.",
            "Lumora에 오신 것을 환영해요! 하루에 카드 한 장씩 공부하면 친구들이 여러분의 소식을 볼 수 있어요.",
            "Lumoraへようこそ！毎日カードを一枚ずつ学ぶと、友だちにあなたの様子が伝わります。"},
    Writing{"New this week: the study board. Ask about a sentence, or share how you study.",
            "이번 주 새 소식: 스터디 게시판이 열렸어요. 문장에 대해 묻거나 공부 방법을 나눠 보세요.",
            "今週の新機能：学習掲示板。文について質問したり、勉強のしかたをシェアしたりしましょう。"},
    // Answers in a chat.
    Writing{"Hi! Nice to hear from you.", "안녕! 연락 줘서 반가워.", "やあ！連絡ありがとう、うれしいよ。"},
    Writing{"Let's study together today!", "오늘 같이 공부하자!", "今日は一緒に勉強しよう！"},
    Writing{"Good luck with your cards!", "카드 공부 화이팅!", "カードの勉強、がんばってね！"},
    Writing{"Ha, me too. See you in class :)", "하하, 나도. 수업에서 봐 :)", "はは、私も。教室で会おうね :)"},
};
// clang-format on

const char* formIn(const Writing& writing, LanguageType language) {
    // Korean and Japanese have forms of their own, and any other language gets the English one, so
    // a new LanguageType needs no case here to give a valid text.
    return language == LanguageType::Korean     ? writing.korean
           : language == LanguageType::Japanese ? writing.japanese
                                                : writing.english;
}

// Adds three strings in a fixed order, English, Korean, Japanese. They lie flat in the list, with
// nothing to mark where one text ends and the next begins.
void appendForms(QStringList& forms, const Writing& writing) {
    forms << QString::fromUtf8(writing.english) << QString::fromUtf8(writing.korean)
          << QString::fromUtf8(writing.japanese);
}

} // namespace

// Asks three sources in turn and stops at the first that gives a language. A chosen language ends
// the search even if it has no forms here: a learner in Korea who chose Thai skips the country and
// reads English.
LanguageType readingLanguage(Call& call) {
    const Learner& learner = call.me();
    std::optional<LanguageType> language = learner.uiLanguage;
    if (!language && learner.country == CountryType::Korea)
        language = LanguageType::Korean;
    if (!language && learner.country == CountryType::Japan)
        language = LanguageType::Japanese;
    // The database is asked last, and only when neither the choice nor the country has told. A
    // learner without a row leaves the optional empty.
    if (!language)
        language =
            call.db.value<LanguageType>("SELECT language FROM screen_languages WHERE learner_id = ?", learner.id);
    // An empty optional equals neither language, so the dereference below happens only where there
    // is a value.
    const bool isTranslated = language == LanguageType::Korean || language == LanguageType::Japanese;
    return isTranslated ? *language : LanguageType::English;
}

// Looks the text up by its whole content, in whichever of the three forms it was kept, and returns
// the form asked for. A text that differs in one letter or in case matches no entry. The cost is
// one pass over the table for each text.
QString inLanguage(const QString& text, LanguageType language) {
    // Converted once before the loop, so that each entry is compared as UTF-8 bytes with no new
    // string made for it.
    const QByteArray utf8 = text.toUtf8();
    for (const Writing& writing : Writings) {
        if (utf8 == writing.english || utf8 == writing.korean || utf8 == writing.japanese)
            return QString::fromUtf8(formIn(writing, language));
    }
    return text;
}

// The writer decides and not the text: a learner who types "Grammar fan." has no manner, so the
// words stay theirs in every language. The condition asks whether the optional holds a value, so
// Manner::Quiet, the first enumerator, counts as seeded too.
QString writingOf(Call& call, LearnerId writer, const QString& text, LanguageType language) {
    return mannerOf(call, writer) ? inLanguage(text, language) : text;
}

// The language is that of the signed-in reader, not of the learner whose profile is shown. The
// greeting is kept in the learner's mention field.
QString greetingOf(Call& call, const Learner& learner) {
    return writingOf(call, learner.id, learner.mention, readingLanguage(call));
}

// Three strings for each entry of the table, in the table's order.
QStringList seededWritings() {
    QStringList forms;
    for (const Writing& writing : Writings)
        appendForms(forms, writing);
    return forms;
}

// The word is sought in one form and all three are returned, because a match has to be found
// however the text was kept. "streaks" read in English gives the three forms of one guestbook
// line; read in Korean it gives none.
QStringList seededWritingsHolding(const QString& word, LanguageType language) {
    QStringList forms;
    for (const Writing& writing : Writings) {
        // An empty word is contained in every text, so it yields the same list as seededWritings.
        if (QString::fromUtf8(formIn(writing, language)).contains(word, Qt::CaseInsensitive))
            appendForms(forms, writing);
    }
    return forms;
}

} // namespace Server::Society
