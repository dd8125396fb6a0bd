// The getting-started guide's sample year: a pure model built from the page's sample data, and the texts and
// chart figures the analysis slide shows. The build inlines this file into /guide.html; all minutes are integers.

const MIN_TREND_PEAK = 1500

function daysInMonth(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate()
}

// Hands out `total` by the integer shares num/den, the rest one each by the largest remainders (ties in
// order), skipping the entries `canTake` refuses.
function largestRemainder(total, numerators, denominator, canTake) {
  const whole = numerators.map((num) => Math.floor(num / denominator))
  let missing = total - whole.reduce((sum, value) => sum + value, 0)
  const order = numerators.map((num, index) => ({ index, rest: num % denominator }))
    .sort((a, b) => b.rest - a.rest || a.index - b.index)
  while (missing > 0) {
    let given = false
    for (const { index } of order) {
      if (missing === 0) break
      if (!canTake(index, whole[index])) continue
      whole[index] += 1
      missing -= 1
      given = true
    }
    if (!given) break
  }
  return whole
}

/** Each month's minutes per tag, so that every tag's year adds up to its own minutes. */
export function monthlyTagMinutes(sample) {
  const remaining = sample.tags.map((tag) => tag.minutes)
  let remainingTotal = remaining.reduce((sum, value) => sum + value, 0)
  return sample.months.map((month) => {
    const numerators = remaining.map((left) => month.minutes * left)
    const allocation = largestRemainder(month.minutes, numerators, remainingTotal, (index, given) => remaining[index] - given > 0)
    allocation.forEach((value, index) => { remaining[index] -= value })
    remainingTotal -= month.minutes
    return Object.fromEntries(sample.tags.map((tag, index) => [tag.key, allocation[index]]))
  })
}

/** Whether each day of a month of `length` days with `active` active days is active. */
export function activeDayFlags(length, active) {
  return Array.from({ length }, (_, i) => Math.floor(((i + 1) * active) / length) > Math.floor((i * active) / length))
}

function dayWeights(year, month, count) {
  let seed = year * 37 + month * 101
  const weights = []
  for (let i = 0; i < count; i++) {
    seed = (seed * 1664525 + 1013904223) % 4294967296
    weights.push(5 + (seed / 4294967296) * 22)
  }
  return weights
}

function splitByWeights(total, weights) {
  const sum = weights.reduce((acc, weight) => acc + weight, 0)
  const parts = weights.map((weight) => Math.floor((total * weight) / sum))
  const missing = total - parts.reduce((acc, value) => acc + value, 0)
  for (let i = 0; i < missing; i++) parts[i % parts.length] += 1
  return parts
}

/** The whole sample year: days, months, tags and totals. */
export function buildSampleModel(sample) {
  const { year } = sample
  const tagMinutes = monthlyTagMinutes(sample)
  const days = []
  const months = sample.months.map((month, monthIndex) => {
    const length = daysInMonth(year, month.month)
    const flags = activeDayFlags(length, month.activeDays)
    const activeCount = flags.filter(Boolean).length
    const weights = dayWeights(year, month.month, activeCount)
    const minutes = splitByWeights(month.minutes, weights)
    const records = splitByWeights(month.records - activeCount, weights).map((value) => value + 1)
    let active = 0
    flags.forEach((isActive, dayIndex) => {
      const date = `${year}-${String(month.month).padStart(2, '0')}-${String(dayIndex + 1).padStart(2, '0')}`
      days.push(isActive
        ? { date, minutes: minutes[active], records: records[active++] }
        : { date, minutes: 0, records: 0 })
    })
    return { ...month, tagMinutes: tagMinutes[monthIndex] }
  })
  const totalMinutes = months.reduce((sum, month) => sum + month.minutes, 0)
  const peakMonth = months.reduce((best, month) => (month.minutes > best.minutes ? month : best), months[0])
  const topTag = sample.tags.reduce((best, tag) => (tag.minutes > best.minutes ? tag : best), sample.tags[0])
  return {
    year,
    days,
    months,
    tags: sample.tags,
    totalMinutes,
    totalRecords: months.reduce((sum, month) => sum + month.records, 0),
    activeDays: days.filter((day) => day.records > 0).length,
    peakMonth,
    topTag,
    largestDay: Math.max(...days.map((day) => day.minutes)),
  }
}

const hoursFormat = new Intl.NumberFormat('zh-CN', { maximumFractionDigits: 1 })

/** Minutes as hours in Chinese number format with at most one decimal. */
export function formatHours(minutes) {
  return hoursFormat.format(Math.round(minutes / 6) / 10)
}

function percent(part, whole) {
  return ((part / whole) * 100).toFixed(1)
}

export function keyFigures(model) {
  return {
    totalMinutes: model.totalMinutes,
    activeDays: model.activeDays,
    averagePerActiveDay: Math.round(model.totalMinutes / model.activeDays),
    topTag: model.topTag.name,
  }
}

export function activeDaysText(model) {
  return `${model.activeDays} / ${model.days.length} 天`
}

export function yearlySummary(model) {
  const project = model.tags.find((tag) => tag.key === 'project')
  return `${model.year}年，示例留下了${model.totalRecords}条记录，共${formatHours(model.totalMinutes)}小时。` +
    `变现 · 项目占比最多，为${percent(project.minutes, model.totalMinutes)}%；` +
    `${model.peakMonth.month}月记录时长最高，为${formatHours(model.peakMonth.minutes)}小时。`
}

export const YEARLY_NOTE = '工作、学习、家人、休息，都是这一年的一部分。本地模拟数据摘要，不是 AI 自动生成报告。'

export function monthlySummary(model) {
  const month = model.months[model.months.length - 1]
  const learning = month.tagMinutes.learning ?? 0
  return `${model.year}年${month.month}月：${month.records}条记录，覆盖${month.activeDays}天，共${formatHours(month.minutes)}小时。` +
    `其中学习${formatHours(learning)}小时，占已记录时长的${percent(learning, month.minutes)}%。`
}

/** The daily trend line's points as "x,y" pairs. */
export function trendPoints(model) {
  const peak = Math.max(model.largestDay, MIN_TREND_PEAK)
  const last = model.days.length - 1
  return model.days.map((day, i) =>
    `${(8 + (i / last) * 464).toFixed(2)},${(136 - (day.minutes / peak) * 120).toFixed(2)}`)
}

export function trendDescription(model) {
  return `${model.year}年1月1日至12月31日，共${model.days.length}个每日分钟数据点。无记录日保留为零；峰值${model.largestDay}分钟。`
}

export function heatTone(minutes) {
  if (minutes === 0) return 0
  if (minutes < 180) return 1
  if (minutes < 300) return 2
  if (minutes < 420) return 3
  return 4
}

/** The heat map's cells from Monday of 1 January's week: null for the leading empty cells. */
export function heatCells(model) {
  const first = new Date(`${model.days[0].date}T00:00:00Z`)
  const leading = (first.getUTCDay() + 6) % 7
  const cells = Array.from({ length: leading }, () => null)
  for (const day of model.days) {
    cells.push({
      ...day,
      tone: heatTone(day.minutes),
      title: `${day.date}：${day.records}条记录，${formatHours(day.minutes)}小时`,
    })
  }
  return cells
}

/** The ring chart's segments, each as a share of 100 with the offset where it starts. */
export function ringSegments(model) {
  let offset = 0
  return model.tags.map((tag) => {
    const length = (tag.minutes / model.totalMinutes) * 100
    const segment = { key: tag.key, color: tag.color, length, offset }
    offset += length
    return segment
  })
}

export function ringLegend(model) {
  const items = model.tags.slice(0, 10).map((tag) => ({
    name: tag.name,
    color: tag.color,
    text: `${tag.name}（${Math.round((tag.minutes / model.totalMinutes) * 100)}%）`,
  }))
  return { items, more: `另含工作等${model.tags.length - 10}类活动` }
}

export function ringDescription(model) {
  return model.tags.map((tag) =>
    `${tag.name}${formatHours(tag.minutes)}小时，占比${percent(tag.minutes, model.totalMinutes)}%`).join('；') +
    '。每条示例记录只分配一个标签。'
}

export function monthlyBars(model) {
  return model.months.map((month) => ({
    height: `${((month.minutes / model.peakMonth.minutes) * 70).toFixed(2)}%`,
    value: `${formatHours(month.minutes)}h`,
    label: `${month.month}月`,
    ariaLabel: `${model.year}年${month.month}月：${formatHours(month.minutes)}小时，${month.records}条记录。`,
  }))
}
