// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import '@/core/testing/happyDomNodeName'
import { beforeEach, describe, expect, it } from 'vitest'
import {
  durationText, followUpHtml, imprintHtml, memoryEchoes, reflectionPrompts, reviewPreview, shortDuration, tagMinutes,
  topActivities, yesterdayNextStep,
} from './todayFigures'
import { readDraft, readFollowUp, writeDraft } from './todayImprintStorage'

const rec = (content: string, minutes: number, extra: object = {}) => ({
  start_time: '2025-03-05T01:00:00Z', end_time: new Date(Date.parse('2025-03-05T01:00:00Z') + minutes * 60_000).toISOString(), content, ...extra,
})

describe('today\'s figures', () => {
  it.each([[0, '', '0m'], [5, '5分钟', '5m'], [120, '2小时', '2h'], [125, '2小时5分钟', '2h 5m']])('%i minutes read %j and %j', (m, long, short) => {
    expect(durationText(m)).toBe(long)
    expect(shortDuration(m)).toBe(short)
  })

  it('takes up to four distinct activities without tag marks, cut at 48 characters', () => {
    const long = '长'.repeat(60)
    const list = topActivities([rec('写代码 #工作/开发', 1), rec('写代码  #工作', 1), rec('  ', 1), rec(long, 1), rec('a', 1), rec('b', 1)])
    expect(list).toEqual(['写代码', `${'长'.repeat(48)}…`, 'a', 'b'])
  })

  it('sums minutes by top-level tag, largest first', () => {
    const rows = tagMinutes([
      rec('x', 30, { hierarchicalTags: [{ primary: '工作', full: '工作/会议' }] }),
      rec('y', 50, { tags: ['学习/英语'] }),
      rec('z', 40, { tags: [], hierarchicalTags: [] }),
      rec('w', 10, { tags: ['工作'] }),
    ])
    expect(rows).toEqual([{ tag: '学习', minutes: 50 }, { tag: '工作', minutes: 40 }, { tag: '其他', minutes: 40 }])
  })

  it('previews review text with blocks as spaces', () => {
    expect(reviewPreview('<p>第一段</p><p>第二<br>行</p>')).toBe('第一段 第二 行')
  })

  it.each([
    ['a bold mark and the next paragraph', '<p><strong>接下来</strong></p><p>写周报</p>', '', '写周报'],
    ['a heading and the next block', '<h3>明天要做</h3><p>去跑步</p>', '', '去跑步'],
    ['the rest of the mark\'s own block', '<p><b>下一步</b>：整理书架</p>', '', '整理书架'],
    ['the plain text when no mark names it', '<p>今天很好</p>', '今天很好。下一步：整理书架。其他', '整理书架'],
    ['nothing', '<p>无</p>', '无', ''],
  ])('finds yesterday\'s step from %s', (_name, html, plain, step) => {
    expect(yesterdayNextStep(html, plain)).toBe(step)
  })

  it('echoes only earlier years on the same month and day, newest first, at most two', () => {
    const entries = ['2024-02-29', '2020-02-29', '2016-02-29', '2023-03-01', '2028-02-29'].map((date) => ({ date, plainContent: `${date} 的文字` }))
    const echoes = memoryEchoes(entries, '2028-02-29', (d) => (d === '2020-02-29' ? '闰日' : null))
    expect(echoes.map((e) => [e.date, e.yearsAgo, e.title])).toEqual([['2024-02-29', 4, '2024-02-29 的文字'], ['2020-02-29', 8, '闰日']])
  })

  it('orders the reflection prompts and drops the ones without material', () => {
    expect(reflectionPrompts('', undefined, 0)).toEqual(['今天有什么和你原先以为的不一样？', '这件事反映出你最近怎样的状态？'])
    expect(reflectionPrompts('早起', '写代码', 3)[0]).toBe('昨天留下的“早起”，今天推进到哪里了？')
  })

  it('escapes every text of the imprint and turns line breaks into br', () => {
    expect(imprintHtml({ happened: '<b>"a" & \'b\'</b>\n第二行', insight: '', next: '', insightPrompt: 'x' }))
      .toBe('<p>&lt;b&gt;&quot;a&quot; &amp; &#39;b&#39;&lt;/b&gt;<br>第二行</p>')
    expect(imprintHtml({ happened: '', insight: '想到', next: '', insightPrompt: ' ' })).toBe('<p><strong>我看见</strong></p><p>想到</p>')
    expect(imprintHtml({ happened: 'a', insight: '', next: '跑步', insightPrompt: '' })).toBe('<p>a</p><p><strong>接下来</strong></p><p>跑步</p>')
    expect(followUpHtml('<q>', 'a&b')).toBe('<p data-imprint-ai-follow-up="question"><strong>&lt;q&gt;</strong></p><p data-imprint-ai-follow-up="answer">a&amp;b</p>')
  })
})

describe('today\'s kept state', () => {
  beforeEach(() => localStorage.clear())

  it('reads a stored count of 7 as 3 and keeps the last three questions', () => {
    localStorage.setItem('bv_today_imprint_follow_up_2025-03-05', JSON.stringify({ question: 'q', previousQuestions: ['a', 'b', 'c', 'd'], generationCount: 7 }))
    expect(readFollowUp('2025-03-05')).toMatchObject({ generationCount: 3, previousQuestions: ['b', 'c', 'd'] })
  })

  it('removes a blank or unreadable draft', () => {
    writeDraft('2025-03-05', { happened: 'x', insight: '', next: '', promptIndex: 1, showReflection: false, showNext: true })
    expect(readDraft('2025-03-05')).toMatchObject({ happened: 'x', promptIndex: 1, showNext: true })
    writeDraft('2025-03-05', { happened: ' ', insight: '', next: '', promptIndex: 0, showReflection: true, showNext: false })
    expect(localStorage.getItem('bv_today_imprint_draft_2025-03-05')).toBeNull()
    localStorage.setItem('bv_today_imprint_draft_2025-03-05', '{broken')
    expect(readDraft('2025-03-05')).toBeNull()
    expect(localStorage.getItem('bv_today_imprint_draft_2025-03-05')).toBeNull()
  })
})
