// The monitor's trend: calls and tokens as lines, cost as bars on a second axis in yuan.
import type { AiStats } from './useAiMonitor'

export function aiTrendOption(trend: NonNullable<AiStats['trend']>) {
  return {
    tooltip: { trigger: 'axis' },
    legend: { data: ['调用次数', 'Token', '成本'] },
    grid: { left: 50, right: 60, top: 40, bottom: 30 },
    xAxis: { type: 'category', data: trend.map(t => t.period) },
    yAxis: [
      { type: 'value', name: '次数 / Token' },
      { type: 'value', name: '成本（元）', axisLabel: { formatter: '¥{value}' } },
    ],
    series: [
      { name: '调用次数', type: 'line', data: trend.map(t => t.calls), smooth: true },
      { name: 'Token', type: 'line', data: trend.map(t => t.tokens), smooth: true },
      { name: '成本', type: 'bar', yAxisIndex: 1, data: trend.map(t => Number(t.cost) || 0) },
    ],
  }
}
