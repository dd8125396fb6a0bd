import { describe, expect, it } from 'vitest'
import { demoSet, type DemoSet } from './landingDemo'

const texts = (set: DemoSet): string[] => [
  ...Object.values(set.kinds), ...set.script, ...set.tries, ...set.weekdays, set.comments.this, set.comments.last,
  set.imprintSeed, ...set.imprintChips, set.imprintFallback, set.notes, ...set.wechat.flatMap((m) => [m.text, m.time]),
  ...set.year.flatMap((c) => [c.name, ...(c.children ?? []).map((k) => k.name)]), ...set.letter, ...set.keywords,
  ...set.sources.map((s) => s.name), ...set.questions.flatMap((q) => [q.q, q.a]),
]
const shape = (set: DemoSet) => JSON.stringify(set, (_key, value) => (typeof value === 'string' ? '' : value))

describe('demoSet', () => {
  it.each(['en', 'ja', 'es', 'ko'])('gives %s the English catalogue set, every text found, with the Chinese figures', (locale) => {
    const set = demoSet(locale)
    expect(texts(set).filter((text) => !text || text.startsWith('landing1013.'))).toEqual([])
    expect(shape(set)).toBe(shape(demoSet('zh')))
    expect(set.script[1]).toBe('9 to 10:30am write the proposal #work')
    expect(set.notes.split('\n')).toHaveLength(4)
    expect(set.year[0]).toEqual({
      name: 'Work · Projects', hours: 530,
      children: [{ name: 'Proposals', hours: 210 }, { name: 'Development', hours: 190 }, { name: 'Meetings', hours: 80 }, { name: 'E-mail', hours: 50 }],
    })
  })

  it('keeps the Chinese set for Chinese locales', () => {
    expect(demoSet('zh-TW').script[0]).toBe('早上7点到7点40 跑步 #运动')
  })
})
