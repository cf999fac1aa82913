// The standard pronunciation of conjugated forms.  The expected pronunciations
// are written from the rules of the standard (표준 발음법), one table per rule;
// a form that shows several rules stands under the one it is there for.
#include "pronunciation/pronunciation.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace mestul {
namespace {

// Checks Korean pronunciation by running tables of written words through Pronounce and comparing
// what comes back with hand-written expectations. A word is first split into jamo, then
// pronounced, optionally with the jamo index at which its ending begins, and the result carries
// the text said, the same sound as jamo and the rules applied with their syllables. The early
// tests share one table runner and look at the sound; later ones look at the rule list, at how the
// ending's index is found from dictionary forms, and at input that is refused. The last test goes
// one level up, to the printed line for forms of several words.
JamoString Jamo(const char* korean) { return JamoFromKorean(korean).value(); }

// One row of a table. Rows leave the stem out unless it changes or pins down the result, so most
// are pronounced from the spelling alone.
struct Case {
  const char* word;
  const char* said;
  const char* stem = nullptr;  // where known: the stem, so that the ending begins after it
};

// Returns void because ASSERT_TRUE leaves the function it stands in: a refused word ends its table
// there, while a wrong sound is reported and the next row still runs.
void ExpectSaid(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::optional<std::size_t> endingStart;
    // The stem is measured, not matched against the word, so its jamo count is the index where the
    // ending begins: 신 is ㅅㅣㄴ, giving 3. That is why a row may name a bare fragment such as 남ㄱ,
    // which gives 4 and puts the ending of 남겨요 at its ㅕ.
    if (c.stem != nullptr) endingStart = Jamo(c.stem).size();
    const std::optional<Pronunciation> p = Pronounce(Jamo(c.word), endingStart);
    ASSERT_TRUE(p.has_value()) << c.word;
    EXPECT_EQ(p->text, c.said) << c.word << (c.stem != nullptr ? std::string(" (stem ") + c.stem + ")" : "");
    // The result holds the sound twice, as jamo and as composed text; this keeps the two from
    // drifting apart.
    EXPECT_EQ(JamoToComposedUtf8(p->jamo), p->text) << c.word;
  }
}

// A final moves into the place of a following silent ㅇ. Of a double final the second part moves
// and the first stays (읽어요 to 일거요), but ㄲ and ㅆ are single sounds and move whole (있어요 to 이써요).
// 맛없어요 differs from 맛있어요: its ㅅ is first reduced to ㄷ and then moved, giving 마덥써요.
TEST(PronunciationTest, Linking) {
  ExpectSaid({{"먹어요", "머거요"},
              {"먹었어요", "머거써요"},
              {"먹으면", "머그면"},
              {"읽어요", "일거요"},
              {"읽으면", "일그면"},
              {"앉아요", "안자요"},
              {"앉으면", "안즈면"},
              {"얹어", "언저"},
              {"있어요", "이써요"},
              {"깎아요", "까까요"},
              {"닦아", "다까"},
              {"웃어요", "우서요"},
              {"찾아요", "차자요"},
              {"꽃이", "꼬치"},
              {"밟아요", "발바요"},
              {"넓어요", "널버요"},
              {"짧아요", "짤바요"},
              {"닮아요", "달마요"},
              {"젊어요", "절머요"},
              {"굶어", "굴머"},
              {"읊어", "을퍼"},
              {"핥아", "할타"},
              {"훑어", "훌터"},
              {"책이에요", "채기에요"},
              {"학생이에요", "학쌩이에요"},  // a final ㅇ stays where it is
              {"맛있어요", "마시써요"},      // the second of the two the standard allows
              {"맛없어요", "마덥써요"},
              {"멋없다", "머덥따"}});
}

// At the end of a word or before most consonants a final is reduced to a plain one, and a double
// final keeps one part. Which part depends on the final and on what follows: ㄺ keeps ㄱ in 읽다 (익따)
// but ㄹ before ㄱ in 읽고 (일꼬). The reduced final still tenses the next consonant, so the expected
// sounds show both changes.
TEST(PronunciationTest, RepresentativeFinals) {
  ExpectSaid({// each final at the end of a word
              {"닭", "닥"},
              {"흙", "흑"},
              {"넋", "넉"},
              {"값", "갑"},
              {"삶", "삼"},
              {"여덟", "여덜"},
              {"꽃", "꼳"},
              {"옷", "옫"},
              {"부엌", "부억"},
              {"밖", "박"},
              {"앞", "압"},
              // double finals before a consonant, by the rule
              {"읽다", "익따"},
              {"읽지", "익찌"},
              {"맑다", "막따"},
              {"맑지", "막찌"},
              {"넓다", "널따"},
              {"짧다", "짤따"},
              {"얇지", "얄찌"},
              {"읊다", "읍따"},
              {"읊지", "읍찌"},
              {"없다", "업따"},
              {"없지", "업찌"},
              {"앉다", "안따"},
              {"얹지", "언찌"},
              {"젊다", "점따"},
              {"닮지", "담찌"},
              {"핥다", "할따"},
              {"훑지", "훌찌"},
              {"있다", "읻따"},
              // and the exceptions: 밟-, 넓죽-, ㄺ before ㄱ
              {"밟다", "밥따"},
              {"밟지", "밥찌"},
              {"밟고", "밥꼬"},
              {"넓죽하다", "넙쭈카다"},
              {"넓둥글다", "넙뚱글다"},
              {"넓적하다", "넙쩌카다"},
              {"읽고", "일꼬"},
              {"맑게", "말께"},
              {"읽거나", "일꺼나"},
              {"묽고", "물꼬"},
              {"늙게", "늘께"},
              {"밝고", "발꼬"},
              {"읽겠다", "일껟따"}});
}

// An obstruent before ㄴ or ㅁ becomes the nasal of its own place, after being reduced: 없는 goes ㅄ,
// ㅂ, ㅁ to 엄는, and 좋네 goes ㅎ, ㄷ, ㄴ to 존네. In 협력 the change runs both ways: ㄹ becomes ㄴ after ㅂ, and
// that ㄴ then turns the ㅂ into ㅁ, giving 혐녁.
TEST(PronunciationTest, Nasalisation) {
  ExpectSaid({{"합니다", "함니다"},
              {"갑니다", "감니다"},
              {"먹습니다", "먹씀니다"},
              {"먹는다", "멍는다"},
              {"먹네", "멍네"},
              {"읽는", "잉는"},
              {"읽는다", "잉는다"},
              {"밝네", "방네"},
              {"닫는", "단는"},
              {"믿는다", "민는다"},
              {"받니", "반니"},
              {"있는", "인는"},
              {"있네", "인네"},
              {"갔니", "간니"},
              {"했니", "핸니"},
              {"웃는", "운는"},
              {"씻는다", "씬는다"},
              {"잊는", "인는"},
              {"쫓는", "쫀는"},
              {"잡는다", "잠는다"},
              {"입니다", "임니다"},
              {"덮는", "덤는"},
              {"없는", "엄는"},
              {"없니", "엄니"},
              {"밟는", "밤는"},
              {"읊는", "음는"},
              {"깎는", "깡는"},
              {"닦네", "당네"},
              {"좋네", "존네"},
              {"놓는다", "논는다"},
              {"쌓니", "싼니"},
              {"파랗네", "파란네"},
              {"공부합니다", "공부함니다"},
              {"먹었습니다", "머걷씀니다"},
              {"했습니다", "핻씀니다"},
              {"있습니다", "읻씀니다"},
              {"학생입니다", "학쌩임니다"},  // no ㄴ is added before 입
              // ㄹ after ㅁ ㅇ and after ㄱ ㅂ
              {"심리", "심니"},
              {"대통령", "대통녕"},
              {"종로", "종노"},
              {"막론", "망논"},
              {"협력", "혐녁"}});
}

// ㄴ next to ㄹ becomes ㄹ in either order, as 신라 (실라) and 칼날 (칼랄) show. With a double final the
// other part has to go first: 뚫네 loses its ㅎ, and the ㄹ left over turns ㄴ into ㄹ, giving 뚤레.
TEST(PronunciationTest, Lateralisation) {
  ExpectSaid({{"뚫네", "뚤레"},
              {"뚫는", "뚤른"},
              {"싫네", "실레"},
              {"끓는", "끌른"},
              {"잃는", "일른"},
              {"앓는", "알른"},
              {"닳는", "달른"},
              {"핥네", "할레"},
              {"핥는", "할른"},
              {"훑는", "훌른"},
              {"넓네", "널레"},
              {"짧네", "짤레"},
              {"얇네", "얄레"},
              {"신라", "실라"},
              {"설날", "설랄"},
              {"칼날", "칼랄"},
              {"연락", "열락"},
              {"난로", "날로"}});
}

// ㅎ merges with a neighbouring plain stop into one aspirated consonant, from either side. A ㅅ-like
// final counts as ㄷ here, so 깨끗해요 gives ㅌ (깨끄태요), whereas the ㅈ of 꽂혀 gives ㅊ, after which ㅕ is
// said ㅓ (꼬처). Of a double final the second part merges and the first stays: 넓히다 is 널피다.
TEST(PronunciationTest, Aspiration) {
  ExpectSaid({// ㅎ before ㄱ ㄷ ㅈ
              {"좋다", "조타"},
              {"좋고", "조코"},
              {"좋지", "조치"},
              {"좋게", "조케"},
              {"좋던", "조턴"},
              {"놓고", "노코"},
              {"놓다", "노타"},
              {"넣지", "너치"},
              {"낳고", "나코"},
              {"많다", "만타"},
              {"많고", "만코"},
              {"많지", "만치"},
              {"않다", "안타"},
              {"않고", "안코"},
              {"괜찮다", "괜찬타"},
              {"괜찮지", "괜찬치"},
              {"싫다", "실타"},
              {"싫고", "실코"},
              {"싫지", "실치"},
              {"끓다", "끌타"},
              {"잃고", "일코"},
              {"옳지", "올치"},
              // ㄱ ㄷ ㅂ ㅈ (ㅅ) before ㅎ
              {"먹히다", "머키다"},
              {"막혀요", "마켜요"},
              {"익혀", "이켜"},
              {"밝히다", "발키다"},
              {"밝혀요", "발켜요"},
              {"넓히다", "널피다"},
              {"잡혀", "자펴"},
              {"입히다", "이피다"},
              {"좁혀요", "조펴요"},
              {"앉히다", "안치다"},
              {"꽂혀", "꼬처"},
              {"맞혀요", "마처요"},
              {"생각해요", "생가캐요"},
              {"착하다", "차카다"},
              {"급해요", "그패요"},
              {"답답해요", "답따패요"},
              {"깨끗해요", "깨끄태요"},
              {"따뜻하다", "따뜨타다"},
              {"못해요", "모태요"},
              {"복잡하다", "복짜파다"}});
}

// Before a vowel a final ㅎ is silent. In ㄶ and ㅀ the drop comes before linking, so the consonant
// left behind moves over: 많아요 loses ㅎ, then ㄴ moves, giving 마나요. Before ㄴ the ㅎ of ㄶ goes too and
// leaves a plain ㄴ, as in 않네 (안네).
TEST(PronunciationTest, HieutDroppedOrWeakened) {
  ExpectSaid({{"좋아요", "조아요"},
              {"좋은", "조은"},
              {"좋으면", "조으면"},
              {"좋아서", "조아서"},
              {"놓아", "노아"},
              {"넣어요", "너어요"},
              {"낳아", "나아"},
              {"쌓여", "싸여"},
              {"많아요", "마나요"},
              {"많은", "마는"},
              {"많이", "마니"},
              {"않아요", "아나요"},
              {"괜찮아요", "괜차나요"},
              {"싫어요", "시러요"},
              {"싫은", "시른"},
              {"끓어", "끄러"},
              {"잃어버려요", "이러버려요"},
              {"옳아", "오라"},
              {"않네", "안네"},
              {"않는다", "안는다"},
              {"많네", "만네"},
              {"괜찮네", "괜찬네"}});
}

// A plain consonant after an obstruent final is tensed without knowing the stem. The same holds
// inside a split double final, where the ㅅ that moves over comes out as ㅆ (없어요 to 업써요). A final ㅎ
// before ㅅ leaves no sound of its own but tenses the ㅅ: 좋소 is 조쏘.
TEST(PronunciationTest, TensingAfterObstruents) {
  ExpectSaid({{"먹고", "먹꼬"},         {"먹다", "먹따"},         {"먹지", "먹찌"},         {"먹겠다", "먹껟따"},
              {"먹습니까", "먹씀니까"}, {"받다", "받따"},         {"믿고", "믿꼬"},         {"듣지", "듣찌"},
              {"있고", "읻꼬"},         {"있지", "읻찌"},         {"없고", "업꼬"},         {"없어요", "업써요"},
              {"없으면", "업쓰면"},     {"값이", "갑씨"},         {"넋이", "넉씨"},         {"몫이", "목씨"},
              {"곬이", "골씨"},         {"웃다", "욷따"},         {"씻고", "씯꼬"},         {"찾다", "찯따"},
              {"잊지", "읻찌"},         {"쫓고", "쫃꼬"},         {"좇다", "졷따"},         {"같다", "갇따"},
              {"붙고", "붇꼬"},         {"잡다", "잡따"},         {"입고", "입꼬"},         {"덮다", "덥따"},
              {"깊지", "깁찌"},         {"갔다", "갇따"},         {"했다", "핻따"},         {"했고", "핻꼬"},
              {"했지", "핻찌"},         {"먹었다", "머걷따"},     {"갔습니다", "갇씀니다"}, {"깎다", "깍따"},
              {"닦지", "닥찌"},         {"좋소", "조쏘"},         {"많소", "만쏘"},         {"싫소", "실쏘"},
              {"좋습니다", "조씀니다"}, {"많습니다", "만씀니다"}, {"싫습니다", "실씀니다"}});
}

// ㄵ ㄻ ㄼ ㄾ tense the next consonant from the spelling alone, but a simple ㄴ or ㅁ does so only when
// the ending is known to start right after it. The two 안다 rows show why: stem 안 puts the ending at
// 3, after the ㄴ, and gives 안따; stem 아 puts it at 2, so the ㄴ belongs to the ending and nothing is
// tensed.
TEST(PronunciationTest, TensingAfterStemFinalsBeforeAnEnding) {
  ExpectSaid({// ㄵ ㄻ ㄼ ㄾ end a stem wherever they stand
              {"앉고", "안꼬"},
              {"앉지", "안찌"},
              {"앉습니다", "안씀니다"},
              {"얹다", "언따"},
              {"닮고", "담꼬"},
              {"닮다", "담따"},
              {"젊지", "점찌"},
              {"삶다", "삼따"},
              {"굶고", "굼꼬"},
              {"넓게", "널께"},
              {"넓고", "널꼬"},
              {"짧지", "짤찌"},
              {"얇고", "얄꼬"},
              {"떫다", "떨따"},
              {"핥다", "할따"},
              {"핥고", "할꼬"},
              {"훑지", "훌찌"},
              // but the causative/passive 기 is not an ending
              {"옮기다", "옴기다"},
              {"옮겨요", "옴겨요"},
              {"굶기다", "굼기다"},
              // a ㄴ/ㅁ stem, where the stem is known
              {"신고", "신꼬", "신"},
              {"신다", "신따", "신"},
              {"신지", "신찌", "신"},
              {"신습니다", "신씀니다", "신"},
              {"안고", "안꼬", "안"},
              {"안다", "안따", "안"},
              {"감다", "감따", "감"},
              {"감고", "감꼬", "감"},
              {"남다", "남따", "남"},
              {"넘지", "넘찌", "넘"},
              {"참고", "참꼬", "참"},
              {"숨다", "숨따", "숨"},
              {"담다", "담따", "담"},
              // the ㄴ/ㅁ of an ending or of a longer stem tenses nothing
              {"신는다", "신는다", "신"},
              {"안는다", "안는다", "안"},
              {"간다", "간다", "가"},
              {"안다", "안다", "아"},  // 알다 + -ㄴ다
              {"큰데", "큰데", "크"},
              {"감기다", "감기다", "감기"},
              {"남겨요", "남겨요", "남ㄱ"},
              // without the stem a simple ㄴ/ㅁ never tenses
              {"신고", "신고"},
              {"감다", "감다"},
              {"감사합니다", "감사함니다"}});
}

// The ㄴ before 다 in these forms is part of the ending, so 다 stays plain even though no stem is
// passed. It guards against tensing after ㄴ being widened to catch these forms.
TEST(PronunciationTest, NeunDaIsNotTensed) {
  ExpectSaid({{"먹는다", "멍는다"},
              {"읽는다", "잉는다"},
              {"간다", "간다"},
              {"한다", "한다"},
              {"안는다", "안는다"},
              {"신는다", "신는다"},
              {"만든다", "만든다"},
              {"웃는다", "운는다"}});
}

// The ㄹ of an ending tenses what follows, a stem's ㄹ does not, and the spelling can be the same.
// 갈게 with stem 가 has its ending at 2, ㄹ included, and gives 갈께; with stem 갈 the ending starts at 3
// and 갈게 is unchanged. Without a stem the answer depends on the word, as 할게 and 알게 show. A ㄹ
// before 요 also moves over, so 할걸요 is 할꺼료.
TEST(PronunciationTest, TensingAfterTheRieulEnding) {
  ExpectSaid({{"할게", "할께"},
              {"할게요", "할께요"},
              {"먹을게요", "머글께요"},
              {"갈게", "갈께", "가"},
              {"살게요", "살께요", "사"},  // 살다 + -ㄹ게요
              {"갈게", "갈게", "갈"},      // 갈다 + -게
              {"알게", "알게"},            // without the stem: a stem's ㄹ
              {"할수록", "할쑤록"},
              {"먹을수록", "머글쑤록"},
              {"멀수록", "멀쑤록"},
              {"할지", "할찌"},
              {"먹을지", "머글찌"},
              {"갈지", "갈찌", "가"},
              {"멀지", "멀지"},
              {"할걸", "할껄"},
              {"할걸요", "할꺼료"},
              {"먹었을걸요", "머거쓸꺼료"},
              {"할밖에", "할빠께"},
              {"할세라", "할쎄라"},
              {"할지라도", "할찌라도"},
              {"갈지언정", "갈찌언정", "가"},
              {"할진대", "할찐대"},
              {"학생일지", "학쌩일찌", "학생이"},
              {"할까", "할까"}});
}

// ㄷ and ㅌ before 이 or 여 become ㅈ and ㅊ. With 히 or 혀 the ㄷ first merges with ㅎ into ㅌ, so 닫히다 ends
// up with ㅊ (다치다). Where the vowel was ㅕ it is then said ㅓ: 붙여요 is 부처요.
TEST(PronunciationTest, Palatalisation) {
  ExpectSaid({{"굳이", "구지"},
              {"같이", "가치"},
              {"붙이다", "부치다"},
              {"붙여요", "부처요"},
              {"닫히다", "다치다"},
              {"닫혀", "다처"},
              {"묻히다", "무치다"},
              {"걷혀요", "거처요"},
              {"굳히다", "구치다"},
              {"맏이", "마지"},
              {"해돋이", "해도지"},
              {"밭이", "바치"},
              {"끝이", "끄치"},
              {"핥이다", "할치다"}});
}

// After ㅈ ㅉ ㅊ the vowel ㅕ is said ㅓ. 마셔요 and 버텨 are the counter-examples: after ㅅ and ㅌ it keeps
// its glide.
TEST(PronunciationTest, YeoAfterPalatals) {
  ExpectSaid({{"가져", "가저"},
              {"가져요", "가저요"},
              {"가졌다", "가젇따"},
              {"다쳐요", "다처요"},
              {"쪄요", "쩌요"},
              {"져요", "저요"},
              {"지쳐", "지처"},
              {"그쳐", "그처"},
              {"마셔요", "마셔요"},
              {"버텨", "버텨"}});
}

// ㅢ is said ㅣ after a sounded consonant. 의사 must stay as it is, because its first ㅇ is silent and
// does not count as one.
TEST(PronunciationTest, UiAfterConsonants) {
  ExpectSaid({{"희다", "히다"},
              {"희어요", "히어요"},
              {"흰", "힌"},
              {"띄어", "띠어"},
              {"띄다", "띠다"},
              {"무늬", "무니"},
              {"씌워", "씨워"},
              {"의사", "의사"}});
}

// ---- Which rules, where ----

struct RulesCase {
  const char* word;
  // Each rule goes with a syllable counted from 1. A change between two syllables is put at the
  // first of them; a vowel change is put at the syllable holding the vowel, which is why 가져 has 2
  // and 희다 has 1.
  std::vector<AppliedRule> rules;
};

TEST(PronunciationRulesTest, NameEachRuleAtItsSyllable) {
  // Order matters, since whole lists are compared: syllables go from left to right, and within one
  // syllable the rule that prepares another stands first. 많아요 lists the dropped ㅎ before the
  // linking it makes possible, and 좋네 the reduced final before its nasal.
  const std::vector<RulesCase> cases{
      {"가요", {}},
      {"먹었습니다", {{kLinkingRule, 1}, {kNeutralisationRule, 2}, {kTensingRule, 2}, {kNasalisationRule, 3}}},
      {"있어요", {{kLinkingRule, 1}}},  // ㅆ goes over whole
      {"없어요", {{kLinkingRule, 1}, {kTensingRule, 1}}},
      {"읽고", {{kNeutralisationRule, 1}, {kTensingRule, 1}}},
      {"넓죽하다", {{kNeutralisationRule, 1}, {kTensingRule, 1}, {kAspirationRule, 2}}},
      {"합니다", {{kNasalisationRule, 1}}},
      {"학생입니다", {{kTensingRule, 1}, {kNasalisationRule, 3}}},
      {"좋네", {{kNeutralisationRule, 1}, {kNasalisationRule, 1}}},
      {"뚫네", {{kHieutDropRule, 1}, {kLateralisationRule, 1}}},
      {"핥는", {{kNeutralisationRule, 1}, {kLateralisationRule, 1}}},
      {"좋다", {{kAspirationRule, 1}}},
      {"생각합니다", {{kAspirationRule, 2}, {kNasalisationRule, 3}}},
      {"좋아요", {{kHieutDropRule, 1}}},
      {"많아요", {{kHieutDropRule, 1}, {kLinkingRule, 1}}},
      {"괜찮아요", {{kHieutDropRule, 2}, {kLinkingRule, 2}}},
      {"좋습니다", {{kTensingRule, 1}, {kNasalisationRule, 2}}},
      {"할게요", {{kTensingRule, 1}}},
      {"같이", {{kPalatalisationRule, 1}}},
      {"닫혀", {{kAspirationRule, 1}, {kPalatalisationRule, 1}, {kYeoAfterPalatalRule, 2}}},
      {"가져", {{kYeoAfterPalatalRule, 2}}},
      {"희다", {{kUiAfterConsonantRule, 1}}},
  };
  for (const RulesCase& c : cases) {
    // No ending index is passed, so these lists are what the spelling alone yields; 할게요 still gets
    // its tensing that way.
    const std::optional<Pronunciation> p = Pronounce(Jamo(c.word));
    ASSERT_TRUE(p.has_value()) << c.word;
    EXPECT_EQ(p->rules, c.rules) << c.word << " [" << p->text << "] " << RuleNames(*p);
  }
}

// The names are joined with ・ in the order the rules apply along the word, not in a fixed order of
// rules: 답답합니다 tenses at syllable 1, aspirates at 2 and nasalises at 3. A word without changes
// gives an empty string.
TEST(PronunciationRulesTest, NamesEachRuleOnceInOrder) {
  EXPECT_EQ(RuleNames(*Pronounce(Jamo("먹었습니다"))), "連音化・終声の代表音・濃音化・鼻音化");
  EXPECT_EQ(RuleNames(*Pronounce(Jamo("답답합니다"))), "濃音化・激音化・鼻音化");  // by syllable
  EXPECT_EQ(RuleNames(*Pronounce(Jamo("가요"))), "");
}

// Compares as sets, so the order of the table is free, but a rule added to it or taken away fails
// here until this list is changed too.
TEST(PronunciationRulesTest, TheTableHoldsEveryRule) {
  std::set<std::string_view> names;
  for (const PronunciationRule& r : PronunciationRules()) names.insert(r.name);
  const std::set<std::string_view> expected{
      kLinkingRule,   kNeutralisationRule, kNasalisationRule,   kLateralisationRule,  kAspirationRule,
      kHieutDropRule, kTensingRule,        kPalatalisationRule, kYeoAfterPalatalRule, kUiAfterConsonantRule};
  EXPECT_EQ(names, expected);
}

// Taking 다 off a base form leaves its stem, and the stem's length is the ending's index: 신다 leaves
// 신, hence 3 in 신습니다. One base that does not fit spoils the whole answer, even beside one that
// does: 가 begins 간다 but 갈 does not, and 사 has no 다 to take off. An empty list, or 다 with nothing
// before it, gives no index either.
TEST(PronunciationTest, TheEndingBeginsWhereEveryBaseFormsStemEnds) {
  const JamoString word = Jamo("신습니다");
  const std::vector<JamoString> sinda{Jamo("신다")}, two{Jamo("가다"), Jamo("갈다")}, noun{Jamo("사다"), Jamo("사")};
  EXPECT_EQ(EndingStartFromBases(word, sinda), 3u);
  EXPECT_EQ(Pronounce(word, EndingStartFromBases(word, sinda))->text, "신씀니다");
  EXPECT_EQ(EndingStartFromBases(Jamo("간다"), two), std::nullopt);     // 갈 does not begin 간다
  EXPECT_EQ(EndingStartFromBases(Jamo("삽니다"), noun), std::nullopt);  // 사 is no dictionary form with 다
  EXPECT_EQ(EndingStartFromBases(word, std::vector<JamoString>{}), std::nullopt);
  EXPECT_EQ(EndingStartFromBases(Jamo("가요"), std::vector<JamoString>{Jamo("다")}), std::nullopt);  // no stem
}

// ---- What is not a word ----

TEST(PronunciationTest, RefusesWhatIsNotMadeOfSyllables) {
  // Covers an empty string, lone jamo, a consonant left over after a full syllable, a vowel with
  // no consonant before it, and foreign characters. A blank between two good syllables is refused
  // as well, so Pronounce takes one word; forms with blanks go through PronunciationLine.
  for (const JamoString& word : {JamoString(), "ㄱ"_jamo, "ㅏ"_jamo, "ㄱㅏㄴ"_jamo + "ㄱ"_jamo, "ㅏㄱㅏ"_jamo,
                                 "ㄱㅏ"_jamo + "x", "ㄱㅏ"_jamo + " " + "ㄴㅏ"_jamo, JamoString("abc")})
    EXPECT_FALSE(Pronounce(word).has_value()) << JamoToCompatUtf8(word);
}

// An index beyond the word is not the same as no index. 할게 without one is said 할께, but with 100
// the ㄹ lies before the supposed ending, counts as the stem's and tenses nothing.
TEST(PronunciationTest, AnEndingPastTheWordIsNoEnding) {
  EXPECT_EQ(Pronounce(Jamo("신고"), 100)->text, "신고");
  EXPECT_EQ(Pronounce(Jamo("할게"), 100)->text, "할게");  // the ㄹ is then a stem's
}

}  // namespace
}  // namespace mestul

namespace mestul {
namespace {

// A form of two words is said as one breath group: the -(으)ㄹ ending tenses
// the next word's first consonant (표준 발음법 27: 할 것을 [할꺼슬]), and the
// blank stays where it was written.
TEST(FormPronunciation, FormsOfTwoWordsAreSaidTogether) {
  struct FormCase {
    const char* form;
    // Counted in jamo from the start of the whole form; nullopt leaves the decision to the
    // spelling.
    std::optional<std::size_t> endingStart;
    const char* line;
  };
  // Rules are named in the order they occur across the blanks: in 갈 수 있어요 수 is tensed before the ㅆ
  // of 있어요 moves, while in 먹을 거예요 the linking comes first. With no rules the line ends at the
  // bracket, with no blank after it.
  const FormCase cases[] = {
      {"먹을 거예요", std::nullopt, "発音 [머글 꺼예요] 連音化・濃音化"},
      {"갈 수 있어요", std::nullopt, "発音 [갈 쑤 이써요] 濃音化・連音化"},
      {"먹고 싶어요", std::nullopt, "発音 [먹꼬 시퍼요] 濃音化・連音化"},
      {"신고", std::size_t{3}, "発音 [신꼬] 濃音化"},  // the stem 신 given: its ending tenses
      {"가요", std::nullopt, "発音 [가요]"},
  };
  for (const FormCase& c : cases) {
    // Converts the form word by word and puts the blanks back as plain characters, so that the
    // line sees where the words part.
    const JamoString form = [&] {
      JamoString jamo;
      std::string_view text = c.form;
      // Each pass takes the word before the next blank and then cuts it off together with that
      // blank. For 갈 수 있어요 two passes take 갈 and 수.
      for (std::size_t blank; (blank = text.find(' ')) != std::string_view::npos; text.remove_prefix(blank + 1))
        jamo += *JamoFromKorean(text.substr(0, blank)) + " ";
      // What is left holds no blank: the last word, or the whole form when it is a single word and
      // the loop never ran.
      return jamo + *JamoFromKorean(text);
    }();
    EXPECT_EQ(PronunciationLine(form, c.endingStart), c.line) << c.form;
  }
  // One part that cannot be said empties the whole line, even though 가 before it is a good word.
  EXPECT_EQ(PronunciationLine(*JamoFromKorean("가") + " " + *JamoFromKorean("ㄴ")),
            "");  // a lone jamo has no pronunciation
}

}  // namespace
}  // namespace mestul
