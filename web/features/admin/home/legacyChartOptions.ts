// ECharts options of the home tab's older statistics; plain data in, plain options out.
import type { FilledTrend } from './growthTrend'
import type { DatedCount, PlatformRow } from './homeTypes'

export interface PieSlice {
  name: string
  value: number
  users: number
}

export function pieSlices(rows: PlatformRow[], labels: Readonly<Record<string, string>>, key: 'platform' | 'device_type'): PieSlice[] {
  return rows.map(r => {
    const raw = r[key] ?? ''
    return { name: labels[raw] ?? raw, value: Number(r.activity_count) || 0, users: Number(r.user_count) || 0 }
  })
}

export function pieOption(slices: PieSlice[]) {
  return {
    tooltip: {
      trigger: 'item',
      formatter: (p: { name: string; value: number; percent: number; data: PieSlice }) =>
        `${p.name}<br/>活动次数：${p.value}<br/>用户数：${p.data.users}<br/>占比：${p.percent}%`,
    },
    legend: { bottom: 0, type: 'scroll' },
    series: [{ type: 'pie', radius: ['38%', '66%'], data: slices, label: { formatter: '{b}' } }],
  }
}

function runningTotal(counts: number[]): number[] {
  let total = 0
  return counts.map(c => (total += c))
}

function barAndLine(labels: string[], counts: number[], interval: number | 'auto') {
  return {
    tooltip: { trigger: 'axis' },
    legend: { data: ['新增用户', '累计'] },
    grid: { left: 40, right: 40, top: 36, bottom: 30 },
    xAxis: { type: 'category', data: labels, axisLabel: { interval } },
    yAxis: [{ type: 'value', name: '新增' }, { type: 'value', name: '累计' }],
    series: [
      { name: '新增用户', type: 'bar', data: counts, itemStyle: { color: '#5b5bd6' } },
      { name: '累计', type: 'line', yAxisIndex: 1, data: runningTotal(counts), smooth: true, itemStyle: { color: '#30a46c' } },
    ],
  }
}

/** Daily sign-ups, labels MM-DD with every fifth shown. */
export function dailyGrowthOption(daily: DatedCount[]) {
  return barAndLine(daily.map(d => d.date.slice(5, 10)), daily.map(d => Number(d.count) || 0), 4)
}

export function monthLabel(month: string): string {
  const [year, m] = month.split('-')
  return `${year}年${Number(m)}月`
}

export function monthlyGrowthOption(monthly: { month: string; count: number }[]) {
  return barAndLine(monthly.map(m => monthLabel(m.month)), monthly.map(m => Number(m.count) || 0), 'auto')
}

export function totalUsersOption(trend: FilledTrend) {
  return {
    tooltip: { trigger: 'axis' },
    grid: { left: 50, right: 20, top: 20, bottom: 30 },
    xAxis: { type: 'category', data: trend.labels },
    yAxis: { type: 'value', minInterval: 1 },
    series: [{ name: '总用户数', type: 'line', data: trend.totalUsers, areaStyle: { opacity: 0.15 }, smooth: true, itemStyle: { color: '#5b5bd6' } }],
  }
}

export function userTrendOption(trend: FilledTrend) {
  return {
    tooltip: { trigger: 'axis' },
    legend: { data: ['新增用户', '活跃用户'] },
    grid: { left: 50, right: 20, top: 36, bottom: 30 },
    xAxis: { type: 'category', data: trend.labels },
    yAxis: { type: 'value', minInterval: 1 },
    series: [
      { name: '新增用户', type: 'line', data: trend.newUsers, smooth: true, itemStyle: { color: '#f5a524' } },
      { name: '活跃用户', type: 'line', data: trend.activeUsers, smooth: true, itemStyle: { color: '#30a46c' } },
    ],
  }
}
