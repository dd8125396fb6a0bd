import { describe, expect, it } from 'vitest'
import { demoSet, type DemoSet } from './landingDemo'
import { FIRST_CURSOR, interpretSentence } from './landingInterpreter'

const texts = (set: DemoSet): string[] => [
  ...Object.values(set.kinds), ...set.script, ...set.tries, ...set.weekdays, set.reviews.this, set.reviews.last,
  set.imprintSeed, ...set.imprintChips, set.imprintFallback, set.notes, ...set.wechat.flatMap((m) => [m.text, m.time, m.reply]),
  ...set.year.flatMap((c) => [c.name, ...(c.children ?? []).map((k) => k.name)]), ...set.letter.filter(Boolean), ...set.keywords,
  ...set.sources.map((s) => s.name), ...set.answers.flatMap((q) => [q.q, q.a]),
]
// The letter is the one list whose length is the set's own.
const shape = (set: DemoSet) => JSON.stringify({ ...set, letter: [] }, (_key, value) => (typeof value === 'string' ? '' : value))

describe('demoSet', () => {
  it.each(['en', 'ja', 'es', 'ko'])('gives %s the English catalogue set, every text found, with the Chinese figures', (locale) => {
    const set = demoSet(locale)
    expect(texts(set).filter((text) => !text || text.startsWith('landing1013.'))).toEqual([])
    expect(shape(set)).toBe(shape(demoSet('zh')))
    expect(set.script[1]).toBe('9 to 10:30am write the proposal #work')
    expect(set.notes.split('\n')).toHaveLength(4)
    expect(set.year[0]).toEqual({
      name: 'Work · Projects', hours: 530,
      children: [{ name: 'Proposals', hours: 210 }, { name: 'Development', hours: 190 }, { name: 'Meetings', hours: 80 }, { name: 'Email', hours: 50 }],
    })
  })

  it('types an English script that the English rules read line by line, each line tagged', () => {
    const blocks = demoSet('en').script.map((line) => interpretSentence(line, FIRST_CURSOR, 'en'))
    expect(blocks.map((block) => [block?.tag, block?.ruled])).toEqual([
      ['health', true], ['work', true], ['learning', true], ['work', false],
    ])
    expect(blocks[3]).toMatchObject({ start: 1100, end: 1160, kind: 'work' })
  })

  it('writes the English letter in six paragraphs with a blank one before the signature', () => {
    const { letter } = demoSet('en')
    expect(letter.map((paragraph) => paragraph === '')).toEqual([false, false, false, false, true, false])
    expect(letter[0]).toContain('<mark>1,720 hours</mark>')
  })

  it('keeps the Chinese set for Chinese locales', () => {
    expect(demoSet('zh-TW').script[0]).toBe('早上7点到7点40 跑步 #运动')
  })
})
