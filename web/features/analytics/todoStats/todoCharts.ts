// The ECharts options of "更多待办统计". ECharts shows formatter strings as HTML: titles are escaped.
import { escapeHtml } from '../hub/hubFindings'
import { PRIORITY_NAMES, type TodoFigures } from './todoStatistics'

const ring = (data: { name: string; value: number; itemStyle: { color: string } }[]) => ({
  tooltip: { trigger: 'item' },
  series: [{ type: 'pie', radius: ['45%', '70%'], data, label: { formatter: '{b}: {c}' } }],
})

export function statusRing(f: TodoFigures) {
  return ring([
    { name: '已完成', value: f.completed, itemStyle: { color: '#28a745' } },
    { name: '进行中', value: f.inProgress, itemStyle: { color: '#fd7e14' } },
    { name: '待办', value: f.pending, itemStyle: { color: '#adb5bd' } },
  ].filter((d) => d.value > 0))
}

export function priorityRing(list: { priority: number; count: number }[]) {
  return ring(list.map((p) => ({ name: PRIORITY_NAMES[p.priority]!.name, value: p.count, itemStyle: { color: PRIORITY_NAMES[p.priority]!.colour } })))
}

export function trendLine(days: { date: string; count: number }[]) {
  return {
    tooltip: { trigger: 'axis', formatter: (p: { value: number }[]) => `完成任务: ${p[0]?.value ?? 0} 个` },
    xAxis: { type: 'category', data: days.map((d) => d.date.slice(5)) },
    yAxis: { type: 'value', minInterval: 1 },
    series: [{ type: 'line', smooth: true, areaStyle: { opacity: 0.2 }, data: days.map((d) => d.count) }],
  }
}

export function estimateChart(bars: { title: string; fullTitle: string; estimate: number; actual: number }[]) {
  return {
    tooltip: {
      trigger: 'axis',
      formatter: (p: { dataIndex: number }[]) => {
        const bar = bars[p[0]?.dataIndex ?? 0]
        if (!bar) return ''
        const diff = Math.round((bar.actual - bar.estimate) * 10) / 10
        const verdict = diff > 0 ? `超出 ${diff} 小时` : diff < 0 ? `节省 ${-diff} 小时` : '准确'
        return `${escapeHtml(bar.fullTitle)}<br/>预估: ${bar.estimate} 小时<br/>实际: ${bar.actual} 小时<br/>${verdict}`
      },
    },
    legend: { data: ['预估', '实际'] },
    xAxis: { type: 'category', data: bars.map((b) => b.title) },
    yAxis: { type: 'value', name: '小时' },
    series: [
      { name: '预估', type: 'bar', data: bars.map((b) => b.estimate), itemStyle: { color: '#5b5bd6' } },
      { name: '实际', type: 'bar', data: bars.map((b) => b.actual), itemStyle: { color: '#e0703e' } },
    ],
  }
}
