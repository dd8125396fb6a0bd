import { describe, expect, it } from 'vitest'
import { changePercent, formatChange, formatDuration, formatShare } from './analyticsFormats'
import { customRangeProblem, periodLoad, periodSpan, spanDays, withinSpan, type PeriodId } from './analyticsPeriods'
import type { AnalyticsSummary, TagNode } from './analyticsTypes'
import { cutLabel, donutCallouts, donutSlices, spreadLabels } from './hub/donutGeometry'
import { escapeHtml, hubFindings, hubHeadline } from './hub/hubFindings'
import { levelItems } from './hub/hubLevel'

const node = (minutes: number, children: Record<string, TagNode> = {}, direct = 0): TagNode =>
  ({ minutes, count: 1, direct, children })

describe('hub formats', () => {
  it.each([[0, '0h'], [59, '59m'], [90, '1.5h'], [725, '12h'], [600, '10h'], [60, '1h']])('%i minutes read %s', (m, text) => {
    expect(formatDuration(m)).toBe(text)
  })
  it.each([
    [600, 500, '↑ 20%'], [400, 500, '↓ 20%'], [500, 500, '0%'], [30, 0, '—'],
  ])('%i against %i shows %s', (now, before, text) => {
    expect(formatChange(changePercent(now, before))).toBe(text)
  })
  it.each([[0, '0%'], [0.004, '<1%'], [0.25, '25%'], [0.996, '100%']])('share %f reads %s', (p, text) => {
    expect(formatShare(p)).toBe(text)
  })
})

describe('periods on the user calendar', () => {
  it.each<[PeriodId, string, string, string]>([
    ['today', '2026-08-31', '2026-08-31', '2026-08-31'],
    ['yesterday', '2026-03-01', '2026-02-28', '2026-02-28'],
    ['week', '2026-08-30', '2026-08-24', '2026-08-30'],
    ['lastWeek', '2026-08-31', '2026-08-24', '2026-08-30'],
    ['lastMonth', '2026-08-31', '2026-07-01', '2026-07-31'],
    ['lastMonth', '2026-01-31', '2025-12-01', '2025-12-31'],
    ['quarter', '2026-08-31', '2026-07-01', '2026-08-31'],
    ['lastQuarter', '2026-02-10', '2025-10-01', '2025-12-31'],
    ['year', '2026-08-31', '2026-01-01', '2026-08-31'],
    ['lastYear', '2026-08-31', '2025-01-01', '2025-12-31'],
    ['all', '2026-08-31', '2015-01-01', '2026-08-31'],
  ])('%s on %s is %s to %s', (period, today, first, last) => {
    expect(periodSpan(period, today)).toEqual({ first, last })
  })

  it('last month on 31 August loads from 1 July, past the 60-day window', () => {
    const load = periodLoad('lastMonth', '2026-08-31', 'Asia/Shanghai')
    expect(load).toEqual({ kind: 'range', window: { startIso: '2026-06-30T16:00:00.000Z', endIso: '2026-08-31T15:59:59.999Z' } })
  })

  it('the quarter loads between the user zone midnights, so its last evening stays', () => {
    const load = periodLoad('lastQuarter', '2026-08-31', 'America/New_York')
    expect(load).toEqual({ kind: 'range', window: { startIso: '2026-04-01T04:00:00.000Z', endIso: '2026-07-01T03:59:59.999Z' } })
    expect(withinSpan(Date.parse('2026-07-01T02:30:00Z'), periodSpan('lastQuarter', '2026-08-31')!, 'America/New_York')).toBe(true)
  })

  it.each([
    ['2026-03-01', '2026-03-10', null],
    ['2026-03-10', '2026-03-01', '开始日期不能晚于结束日期'],
    ['2026-03-01', '2026-09-01', '结束日期不能晚于今天'],
    ['', '2026-03-01', '请选择开始和结束日期'],
  ])('custom %s to %s: %s', (start, end, problem) => {
    expect(customRangeProblem(start, end, '2026-08-31')).toBe(problem)
    expect(periodSpan('customRange', '2026-08-31', { start, end }) === null).toBe(problem !== null)
  })

  it('counts both ends of a span', () => {
    expect(spanDays({ first: '2026-03-01', last: '2026-03-10' })).toBe(10)
  })
})

describe('a level of the donut', () => {
  const tree = { a: node(400), b: node(350), c: node(200), d: node(25), e: node(25) }
  it('folds two items under 3 % into one', () => {
    const items = levelItems(tree, [], { colours: {}, expanded: false })
    expect(items.map((i) => [i.k, Math.round(i.p * 1000) / 10])).toEqual([['a', 40], ['b', 35], ['c', 20], ['其他 2 项', 5]])
    expect(items[3]!.leaf).toBe(true)
    expect(levelItems(tree, [], { colours: {}, expanded: true })).toHaveLength(5)
  })
  it('keeps one small item alone', () => {
    expect(levelItems({ a: node(975), b: node(25) }, [], { colours: {}, expanded: false }).map((i) => i.k)).toEqual(['a', 'b'])
  })
  it('adds the minutes of the node itself as 未细分', () => {
    const items = levelItems({ 学习: node(100, { 英语: node(60) }, 40) }, ['学习'], { colours: {}, expanded: false })
    expect(items.map((i) => [i.k, i.v])).toEqual([['英语', 60], ['未细分', 40]])
  })
  it('colours roots by rank and the user own colour, children by mixing', () => {
    const items = levelItems({ x: node(10), y: node(30, { z: node(30) }) }, [], { colours: { x: '#123456' }, expanded: false })
    expect(items.map((i) => i.c)).toEqual(['#5b5bd6', '#123456'])
    const below = levelItems({ y: node(30, { z: node(30) }) }, ['y'], { colours: {}, expanded: false })
    expect(below[0]!.c).toBe('color-mix(in srgb, #5b5bd6 100%, var(--bv-app-surface, #ffffff))')
  })
})

describe('donut geometry', () => {
  it('draws one item as a full ring and shortens each slice at its end', () => {
    expect(donutSlices([5])).toHaveLength(1)
    const [a, b] = donutSlices([1, 1])
    expect(a!.start).toBe(0)
    expect(a!.end).toBeCloseTo(Math.PI - 0.012)
    expect(b!.start).toBeCloseTo(Math.PI)
  })
  it('puts callouts right when the sine is not negative, and spreads labels 54 apart', () => {
    const slices = donutSlices([1, 1])
    const callouts = donutCallouts(slices, [1, 1], null)
    expect(callouts.map((c) => [c.side, c.labelX])).toEqual([['right', 354], ['left', 86]])
    expect(spreadLabels([100, 110, 300, 305])).toEqual([100, 154, 252, 306])
    expect(spreadLabels([0])).toEqual([28])
  })
  it.each([['Short', 'Short'], ['学习英语听力口语', '学习英语听…'], ['abcdefghijklm', 'abcdefghijk…']])('cuts %s to %s', (name, cut) => {
    expect(cutLabel(name)).toBe(cut)
  })
})

function summary(extra: Partial<AnalyticsSummary>): AnalyticsSummary {
  return {
    range: { days: 7 },
    totals: { minutes: 600, activeDays: 5, avgRecordMinutes: 60, records: 10, ratedCount: 0, ratingAvg: 0 },
    compareTotals: { minutes: 500, activeDays: 4, avgRecordMinutes: 50 },
    tree: {}, comparePrimary: {}, daily: [], hourTotals: Array(24).fill(0), weekday: [], heat: [],
    depth: { deep: 0, focus: 0, medium: 0, short: 0, fragment: 0 }, linkRate: 0.5,
    coverage: { recordedRatio: 0, blankDays: 0, under8hDays: 0, untagged: 0, noReviewDays: 0 },
    todo: { total: 0, completed: 0, inProgress: 0, plan: [], planTotal: 0, completedByDay: [], byPriority: { q1: [0, 0], q2: [0, 0], q3: [0, 0], q4: [0, 0] } },
    ...extra,
  }
}

describe('findings and headline', () => {
  it('escapes a tag name and names the emptiest waking hour', () => {
    const hours = Array(24).fill(0)
    hours[9] = 120
    const found = hubFindings(summary({ tree: { '<b>&"\'': node(600) }, hourTotals: hours }), true)
    expect(found[0]!.html).toBe('<b>&lt;b&gt;&amp;&quot;&#39;</b>比上期多了 10h，是这段时间最大的变化。')
    expect(found[1]!.html).toBe('你在 <b>9–10 点</b>最投入，而 <b>8–9 点</b>几乎是空白。')
  })
  it('leaves the comparison out for "all" and says nothing without records', () => {
    expect(hubFindings(summary({ tree: { a: node(600) } }), false).map((f) => f.icon)).toEqual([])
    expect(hubFindings(summary({ totals: { ...summary({}).totals, minutes: 0 } }), true)).toEqual([])
  })
  it('writes the headline with and without a change', () => {
    const s = summary({ tree: { 工作: node(300), 学习: node(100) } })
    expect(hubHeadline(s, true)).toBe('这段时间记录了 10h，比上期多 20% · 花得最多的是 工作（5h）')
    expect(hubHeadline(summary({}), false)).toBe('这段时间记录了 10h · 花得最多的是 —')
  })
  it('escapes all five characters', () => {
    expect(escapeHtml(`a&<>"'`)).toBe('a&amp;&lt;&gt;&quot;&#39;')
  })
})
