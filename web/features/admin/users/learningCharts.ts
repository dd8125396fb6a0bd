// The learning tab's two charts: all steps done against still learning, and each step's rate.

export interface LearningStats {
  total?: number
  completed?: number
  tagCount?: number
  recordingCount?: number
  todoCount?: number
  diaryCount?: number
}

export interface StepRate {
  step: string
  count: number
  percent: number
}

const STEPS: readonly [string, keyof LearningStats][] = [['日记', 'diaryCount'], ['待办', 'todoCount'], ['记录', 'recordingCount'], ['标签', 'tagCount']]

export function stepRates(stats: LearningStats): StepRate[] {
  const total = Number(stats.total) || 0
  return STEPS.map(([step, key]) => {
    const count = Number(stats[key]) || 0
    return { step, count, percent: total > 0 ? Math.round((count / total) * 100) : 0 }
  })
}

export const rateTooltip = (r: StepRate) => `${r.step}: ${r.percent}%（${r.count} 人）`

export function completionRingOption(stats: LearningStats) {
  const total = Number(stats.total) || 0
  const completed = Math.min(total, Number(stats.completed) || 0)
  return {
    tooltip: { trigger: 'item' },
    legend: { bottom: 0 },
    series: [{
      type: 'pie',
      radius: ['50%', '72%'],
      label: { formatter: '{b}\n{c} 人' },
      data: [
        { name: '已完成全部步骤', value: completed, itemStyle: { color: '#30a46c' } },
        { name: '进行中', value: total - completed, itemStyle: { color: '#5b5bd6' } },
      ],
    }],
  }
}

export function stepRateOption(stats: LearningStats) {
  const rates = stepRates(stats)
  return {
    grid: { left: 48, right: 36, top: 8, bottom: 24 },
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' }, formatter: (items: { dataIndex: number }[]) => rateTooltip(rates[items[0]?.dataIndex ?? 0]!) },
    xAxis: { type: 'value', max: 100, axisLabel: { formatter: '{value}%' } },
    yAxis: { type: 'category', data: rates.map(r => r.step) },
    series: [{ type: 'bar', data: rates.map(r => r.percent), barWidth: 16, itemStyle: { color: '#5b5bd6', borderRadius: 4 }, label: { show: true, position: 'right', formatter: '{c}%' } }],
  }
}
