import * as OpenCC from 'opencc-js/cn2t'
import { LOCALES, type LocaleCode } from './locales'

const HAN = /\p{Script=Han}/u
const BRAND = '溪笺'
const PRODUCT = 'Velquora'
const MASCOT = 'Nimbo'

// The language pickers name each language in itself, so those names are no untranslated Chinese.
const LANGUAGE_NAMES = [...LOCALES.map(({ name }) => name), '中文']

/** Texts that quote Chinese input on purpose (key paths), where Chinese characters belong. */
const CHINESE_INPUT_EXAMPLES: readonly string[] = []

/** Texts that quote a name exactly as it is registered elsewhere (the WeChat service account's). */
const REGISTERED_NAMES: readonly string[] = [['settingsPage', 'serviceAccount', 'stepFollow']].map((keys) => keys.join('.'))

// Simplified-to-Taiwan by characters; the brand is written 溪笺, not converted to 箋.
const toTaiwan = OpenCC.Converter({ from: 'cn', to: 'tw' })

// Mainland words the character conversion keeps, with the Taiwan word the glossary fixes.
const MAINLAND_WORDS: readonly (readonly [string, string])[] = [
  ['登錄', '登入'],
  ['設置', '設定'],
  ['數據', '資料'],
  ['軟件', '軟體'],
  ['信息', '訊息'],
  ['視頻', '影片'],
  ['網絡', '網路'],
  ['賬號', '帳號'],
  ['賬戶', '帳戶'],
]

function withoutLanguageNames(text: string): string {
  return LANGUAGE_NAMES.reduce((rest, name) => rest.replaceAll(name, ''), text)
}

function namesProduct(text: string): boolean {
  return text.includes(BRAND) || text.includes(PRODUCT)
}

/** What is wrong with the language of one translated text, given its zh source (if zh has the path). */
export function languageProblems(locale: Exclude<LocaleCode, 'zh'>, path: string, text: string, zh: string | undefined): string[] {
  const problems: string[] = []
  const example = CHINESE_INPUT_EXAMPLES.includes(path)
  if (locale === 'zh-TW') {
    const converted = toTaiwan(text).replaceAll('溪箋', BRAND)
    if (converted !== text.replaceAll('溪箋', BRAND)) problems.push(`not Traditional Chinese as written in Taiwan: "${converted}"`)
    for (const [mainland, taiwan] of MAINLAND_WORDS) {
      if (text.includes(mainland)) problems.push(`"${mainland}" is mainland usage; Taiwan writes "${taiwan}"`)
    }
    if (text.includes('溪箋')) problems.push(`the brand is written ${BRAND}`)
    if (text.includes(PRODUCT) && !REGISTERED_NAMES.includes(path)) problems.push(`names the product ${PRODUCT}; Traditional Chinese texts write ${BRAND}`)
    if (zh !== undefined && namesProduct(zh) && !/溪笺|溪箋/.test(text)) problems.push(`zh names the product; write ${BRAND}`)
  } else {
    if (locale === 'ja') {
      if (!example && zh !== undefined && text === zh && HAN.test(text)) problems.push('the Chinese text copied, not translated')
    } else if (!example && HAN.test(withoutLanguageNames(text))) {
      problems.push('contains Chinese characters')
    }
    if (/溪笺|溪箋/.test(text)) problems.push(`names the product ${BRAND}; write ${PRODUCT}`)
    if (zh !== undefined && namesProduct(zh) && !text.includes(PRODUCT)) problems.push(`zh names the product; write ${PRODUCT}`)
  }
  if (zh?.includes(MASCOT) && !text.includes(MASCOT)) problems.push(`zh names the mascot; write ${MASCOT}`)
  return problems
}
