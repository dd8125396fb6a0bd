// One small export shared by the exporter tests: two days, one themed, a record with markup, an
// uploaded image and a review that carries a handler.
import type { ExportData } from './exportData'

export const FIXTURE: ExportData = {
  timeRecords: [
    // 09:00–10:30 on 5 March in Beijing.
    { id: 1, start_time: '2025-03-05T01:00:00Z', end_time: '2025-03-05T02:30:00Z', content: '写 <x> 组件', tags: ['工作', '前端'] },
    { id: 2, start_time: '2025-03-04T12:00:00Z', end_time: '2025-03-04T12:20:00Z', content: '散步', tags: [] },
  ],
  reviews: [
    {
      date: '2025-03-05',
      content: '<h3>收获</h3><p>完成<strong>评审</strong></p><div class="image-container"><img src="/uploads/images/a.jpg" alt="a.jpg"><div class="image-controls"><button>删除</button></div></div><p><img src="x" onerror="alert(1)"></p>',
      plainContent: '收获 完成评审', wordCount: 6,
    },
  ],
  themes: { '2025-03-05': { theme: '发布日', level: 2 } },
  dateRange: '2025/3/4 ~ 2025/3/5',
  exportTime: '2025/3/6 10:00:00',
  totalRecords: 2,
  totalReviews: 1,
}
