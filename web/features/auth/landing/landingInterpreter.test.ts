import { describe, expect, it } from 'vitest'
import { DAY_END, FIRST_CURSOR, formatClock, interpretSentence } from './landingInterpreter'

const read = (sentence: string, locale = 'zh', cursor = FIRST_CURSOR) => {
  const b = interpretSentence(sentence, cursor, locale)
  return b && { span: `${formatClock(b.start)}-${formatClock(b.end)}`, kind: b.kind, tag: b.tag, text: b.text, ruled: b.ruled }
}

describe('interpretSentence', () => {
  it.each([
    ['9点到10点半 写产品方案 #工作', { span: '09:00-10:30', kind: 'work', tag: '工作', text: '写产品方案', ruled: true }],
    ['早上7点到7点40 跑步 #运动', { span: '07:00-07:40', kind: 'health', tag: '运动', text: '跑步', ruled: true }],
    ['下午2点到3点 读《深度工作》', { span: '14:00-15:00', kind: 'learn', tag: null, text: '读《深度工作》', ruled: true }],
    ['晚上8点到9点半 看书', { span: '20:00-21:30', kind: 'learn', tag: null, text: '看书', ruled: true }],
    // The end without a period word: the soonest reading after the start.
    ['晚上10点到12点 写日记', { span: '22:00-24:00', kind: 'work', tag: null, text: '写日记', ruled: true }],
    ['下午3点到晚上6点 对稿', { span: '15:00-18:00', kind: 'work', tag: null, text: '对稿', ruled: true }],
    // Past midnight the block ends at 24:00 of the demo day.
    ['晚上11点到1点 打游戏', { span: '23:00-24:00', kind: 'life', tag: null, text: '打游戏', ruled: true }],
    ['刚跑完步 40 分钟', { span: '18:40-19:20', kind: 'health', tag: null, text: '刚跑完步 40 分钟', ruled: false }],
    ['刚才和团队开会 1 小时', { span: '18:20-19:20', kind: 'work', tag: null, text: '刚才和团队开会 1 小时', ruled: false }],
    ['午饭后睡了半小时', { span: '12:30-13:00', kind: 'health', tag: null, text: '午饭后睡了半小时', ruled: false }],
    ['上午开了两小时会', { span: '09:00-11:00', kind: 'work', tag: null, text: '上午开了两小时会', ruled: false }],
    ['整理房间', { span: '07:00-07:45', kind: 'life', tag: null, text: '整理房间', ruled: false }],
    ['#工作', { span: '07:00-07:45', kind: 'work', tag: '工作', text: '#工作', ruled: false }],
    ['#没见过 发呆', { span: '07:00-07:45', kind: 'life', tag: '没见过', text: '发呆', ruled: false }],
  ])('%s', (sentence, expected) => {
    expect(read(sentence)).toEqual(expected)
  })

  it.each([
    ['9 to 10:30am proposal', { span: '09:00-10:30', kind: 'work', ruled: true }],
    ['2-3pm read a book', { span: '14:00-15:00', kind: 'learn', ruled: true }],
    ['8pm to 9:30pm gym', { span: '20:00-21:30', kind: 'health', ruled: true }],
    ['07：30–08:15 walk #health', { span: '07:30-08:15', kind: 'health', ruled: true }],
    ['just finished a run, 25 mins', { span: '18:55-19:20', kind: 'health', ruled: false }],
    ['a nap after lunch, half an hour', { span: '12:30-13:00', kind: 'health', ruled: false }],
    ['1.5 hours to study in the morning', { span: '09:00-10:30', kind: 'learn', ruled: false }],
  ])('English: %s', (sentence, expected) => {
    expect(read(sentence, 'en')).toMatchObject(expected)
  })

  it.each([
    ['a duration above the limit', '刚看了 900 分钟电影', '05:20-19:20'],
    ['a zero duration', '冥想 0 分钟', '07:00-07:01'],
    ['a cursor at the end of the day', '整理房间', '23:59-24:00'],
  ])('clamps %s', (_name, sentence, span) => {
    const cursor = sentence === '整理房间' ? 1439 : FIRST_CURSOR
    expect(read(sentence, 'zh', cursor)?.span).toBe(span)
  })

  it('gives nothing for a blank sentence', () => {
    expect(interpretSentence('   ', FIRST_CURSOR, 'zh')).toBeNull()
  })

  it('ends "just now" blocks at the demo\'s now', () => {
    expect(interpretSentence('刚散步 20 分钟', FIRST_CURSOR, 'zh')?.end).toBe(DAY_END)
  })
})
