export interface ReviewColour {
  name: string
  value: string
}

export const TEXT_COLOURS: ReviewColour[] = [
  { name: '红色', value: '#dc3545' },
  { name: '蓝色', value: '#0d6efd' },
  { name: '绿色', value: '#198754' },
  { name: '橙色', value: '#fd7e14' },
  { name: '紫色', value: '#6f42c1' },
  { name: '深灰', value: '#495057' },
]

export const HIGHLIGHT_COLOURS: ReviewColour[] = [
  { name: '黄色高亮', value: '#fff3cd' },
  { name: '绿色高亮', value: '#d4edda' },
  { name: '蓝色高亮', value: '#d1ecf1' },
  { name: '粉色高亮', value: '#f8d7da' },
  { name: '紫色高亮', value: '#e2d9f3' },
  { name: '橙色高亮', value: '#ffeaa7' },
]
