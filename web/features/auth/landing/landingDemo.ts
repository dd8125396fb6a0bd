// The landing page's fixed demo data: the Chinese set, and the English one for every other locale.
// The weekly reviews, the letter, the answers and the chat replies carry inline markup (figures in <em>,
// <mark> or <b>, asides in <small>) and are shown as HTML; all of it is build content.
import '../authPageTexts'
import { appI18n } from '@/core/i18n/appI18n'
import type { Kind } from './landingInterpreter'

export interface YearCategory { name: string; hours: number; children?: { name: string; hours: number }[] }

export interface DemoSet {
  kinds: Record<Kind, string>
  script: readonly string[]
  tries: readonly string[]
  /** Hours per weekday (Mon..Sun) and kind. */
  weeks: { this: Record<Kind, number>[]; last: Record<Kind, number>[] }
  weekdays: readonly string[]
  reviews: { this: string; last: string }
  imprintSeed: string
  imprintChips: readonly string[]
  imprintFallback: string
  notes: string
  /** A chat message, the time it records and the reply that confirms it. */
  wechat: readonly { text: string; time: string; reply: string }[]
  year: readonly YearCategory[]
  /** Paragraphs; an empty one is a blank line before the signature. */
  letter: readonly string[]
  keywords: readonly string[]
  sources: readonly { name: string; count: number }[]
  answers: readonly { q: string; a: string }[]
}

export const KIND_ORDER: readonly Kind[] = ['work', 'learn', 'think', 'health', 'life']
export const KIND_COLOURS: Record<Kind, { solid: string; light: string }> = {
  work: { solid: '#5b5bd6', light: '#e4e3fb' },
  learn: { solid: '#2f9e8f', light: '#d9f1ed' },
  think: { solid: '#d08b2c', light: '#f8ead6' },
  health: { solid: '#d65b7b', light: '#f8dde4' },
  life: { solid: '#6f8fb3', light: '#e1e9f3' },
}
export const HEAT_SCALE = ['#ebeaf0', '#d9d6fb', '#aea7f2', '#8079ea', '#5b5bd6'] as const
export const PALETTE = ['#5b5bd6', '#2f9e8f', '#d08b2c', '#d65b7b', '#6f8fb3', '#8e6cc9', '#3d9bd1', '#a4b83a', '#c2675a'] as const

const day = (work: number, learn: number, think: number, health: number, life: number): Record<Kind, number> => ({ work, learn, think, health, life })
const WEEKS = {
  this: [day(6.5, 1, 0.5, 1, 2), day(7, 1.5, 0.5, 0.5, 2), day(5.5, 2, 1, 1, 1.5), day(6, 1, 0.5, 1.5, 2), day(5, 1.5, 1, 1, 2.5), day(1, 2.5, 1, 2, 4), day(0.5, 2, 1.5, 2.5, 4.5)],
  last: [day(8, 0.5, 0, 0.5, 1.5), day(8.5, 0.5, 0.5, 0, 1.5), day(7.5, 1, 0, 0.5, 2), day(8, 0.5, 0.5, 0, 1), day(7, 0.5, 0, 1, 2.5), day(3, 1, 0.5, 1, 4), day(1, 1, 0.5, 1.5, 5)],
}

const zh: DemoSet = {
  kinds: { work: '工作', learn: '学习', think: '思考', health: '健康', life: '生活' },
  script: ['早上7点到7点40 跑步 #运动', '9点到10点半 写产品方案 #工作', '下午2点到3点 读《深度工作》', '刚才和团队开会 1 小时'],
  tries: ['刚跑完步 40 分钟', '晚上8点到9点半 看书', '午饭后睡了半小时'],
  weeks: WEEKS,
  weekdays: ['一', '二', '三', '四', '五', '六', '日'],
  reviews: {
    this: '这周工作时间比上周少了 <em>9 小时</em>，学习和运动都多了。<em>周三下午</em>最专注，周末留给了家人。',
    last: '上周几乎都在工作，学习只有 <em>5 小时</em>，运动更少。试试每天留半小时给自己。',
  },
  imprintSeed: '今天终于把方案交了，晚上和家人散步，风很舒服。',
  imprintChips: ['写完产品方案', '跑步 40 分钟', '读了两章书', '和家人散步'],
  imprintFallback: '平平常常的一天，也值得记下来。',
  notes: '刚才开了 40 分钟周会\n明天下午3点和客户对稿\n周末记得买牛奶；读了半小时书\n周三交季度总结',
  wechat: [
    { text: '刚开完会，1 小时', time: '18:20–19:20', reply: '已记录 <b>18:20–19:20</b> 开会' },
    { text: '下午2点到3点 读书', time: '14:00–15:00', reply: '已记录 <b>14:00–15:00</b> 读书' },
  ],
  year: [
    { name: '工作 · 项目', hours: 530, children: [{ name: '产品方案', hours: 210 }, { name: '开发', hours: 190 }, { name: '会议', hours: 80 }, { name: '邮件沟通', hours: 50 }] },
    { name: '学习', hours: 260, children: [{ name: '阅读', hours: 140 }, { name: '课程', hours: 80 }, { name: '英语', hours: 40 }] },
    { name: '运动', hours: 180 }, { name: '家人', hours: 220 }, { name: '思考 · 复盘', hours: 90 },
    { name: '家务', hours: 120 }, { name: '娱乐', hours: 150 }, { name: '通勤', hours: 110 }, { name: '其他', hours: 60 },
  ],
  letter: [
    '这一年，你记录了 <mark>1720 小时</mark>。最忙的是三月和十月，项目上线前后你几乎每天都在写方案和对需求。',
    '但你也没有忘记自己：读完了 <mark>14 本书</mark>，跑步 <mark>96 次</mark>，周末的大多数下午留给了家人。',
    '明年，也许可以给思考多留一点时间——你写复盘的那些周，是你最从容的时候。',
  ],
  keywords: ['上线', '阅读', '跑步', '家人', '复盘'],
  sources: [{ name: '时间记录', count: 2318 }, { name: '每日印记', count: 286 }, { name: '待办', count: 412 }, { name: '周记', count: 48 }],
  answers: [
    { q: '我哪个月最累？', a: '十月。工作时间比平均多了 <mark>38%</mark>，睡眠记录少了 <mark>6 小时</mark>。' },
    { q: '我读书最多是什么时候？', a: '七月和八月，主要在晚饭后 <mark>20 点到 22 点</mark>。' },
    { q: '明年该怎么安排？', a: '保持每周三次跑步，把周五下午留给复盘和计划。' },
  ],
}

interface EnglishMessages {
  landing1013?: { demo?: { letter?: Record<string, string> } }
}

// The English set's texts are the English catalogue's `landing1013.demo`, read key by key; its figures are the
// Chinese set's, and its lists have the Chinese set's lengths, but for the letter, which has its own.
function englishSet(): DemoSet {
  const text = (key: string) => appI18n.global.t(`landing1013.demo.${key}`, {}, { locale: 'en' })
  const list = (key: string, prefix: string, length: number) => Array.from({ length }, (_, i) => text(`${key}.${prefix}${i}`))
  const paragraphs = Object.keys((appI18n.global.getLocaleMessage('en') as EnglishMessages).landing1013?.demo?.letter ?? {}).length
  return {
    kinds: { work: text('kinds.work'), learn: text('kinds.learn'), think: text('kinds.think'), health: text('kinds.health'), life: text('kinds.life') },
    script: list('script', 's', zh.script.length),
    tries: list('tries', 't', zh.tries.length),
    weeks: WEEKS,
    weekdays: list('weekdays', 'd', zh.weekdays.length),
    reviews: { this: text('reviews.this'), last: text('reviews.last') },
    imprintSeed: text('imprintSeed'),
    imprintChips: list('imprintChips', 'c', zh.imprintChips.length),
    imprintFallback: text('imprintFallback'),
    notes: text('notes'),
    wechat: zh.wechat.map((_, i) => ({ text: text(`wechat.m${i}.text`), time: text(`wechat.m${i}.time`), reply: text(`wechat.m${i}.reply`) })),
    year: zh.year.map((category, i) => ({
      name: text(`year.y${i}.name`),
      hours: category.hours,
      ...(category.children
        ? { children: category.children.map((child, k) => ({ name: text(`year.y${i}.children.c${k}`), hours: child.hours })) }
        : {}),
    })),
    letter: list('letter', 'p', paragraphs),
    keywords: list('keywords', 'k', zh.keywords.length),
    sources: zh.sources.map((source, i) => ({ name: text(`sources.s${i}`), count: source.count })),
    answers: zh.answers.map((_, i) => ({ q: text(`answers.a${i}.q`), a: text(`answers.a${i}.a`) })),
  }
}

export function demoSet(locale: string): DemoSet {
  return locale.startsWith('zh') ? zh : englishSet()
}
