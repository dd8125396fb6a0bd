// Release notes per client, newest first. The web list's first entry is the release the app runs.

export const RELEASE_PLATFORMS = ['web', 'ios', 'android', 'miniprogram', 'desktop'] as const
export type ReleasePlatform = (typeof RELEASE_PLATFORMS)[number]

export interface ReleaseLogEntry {
  /** A Chinese date such as "2026年10月17日". */
  date: string
  /** Client name, vX.Y.Z, a dash and a summary. */
  title: string
  /** One heading or "- " item per line. */
  description: string
}

export const releaseLogs: Record<ReleasePlatform, readonly ReleaseLogEntry[]> = {
  web: [
    {
      date: '2026年10月19日',
      title: '网页版 v3.0.3 - 每日打卡与更顺畅的首页',
      description: `【新增】
- 首页每日打卡：一键记下起床时间，查看连续与累计天数，可保存晨景卡片
【优化】
- 首页与待办的加载、切换和刷新更快
- 数据分析的图表标签与色块一一对应`,
    },
    {
      date: '2026年10月17日',
      title: '网页版 v3.0.2 - 时间线与帮助中心改版',
      description: `【新增】
- 帮助中心改版：按场景整理 20 篇短文，支持搜索和“/”快捷键
- 时间线支持日、周、月三种日历视图
【修复】
- 跨午夜的记录在时间线中显示在正确的两天`,
    },
    {
      date: '2026年10月13日',
      title: '网页版 v3.0.1 - 新手路线',
      description: `【新增】
- 新手路线：根据你的真实使用自动打勾
【优化】
- 标签补全会优先推荐你常用的标签`,
    },
    {
      date: '2026年9月28日',
      title: '网页版 v3.0.0 - 全新时间画布',
      description: `【重磅】
- 全新首页时间画布：在一天的时间轴上拖一下就能补记
- 印记与周记合并到同一页面
【优化】
- 深色主题下的对比度`,
    },
    {
      date: '2026年8月30日',
      title: '网页版 v2.9.0 - 收集箱分类',
      description: `【新增】
- 收集箱支持分类，想法先放进来，之后再安排日期
【修复】
- 批量添加待办时偶尔重复的问题`,
    },
    {
      date: '2026年7月26日',
      title: '网页版 v2.8.0 - 专注计时',
      description: `【新增】
- 专注计时：自由计时、自定义时长和番茄钟
- 专注结束自动生成时间记录`,
    },
  ],
  ios: [
    {
      date: '2026年10月10日',
      title: 'iOS v1.6.0 - 小组件与快捷记录',
      description: `【新增】
- 桌面小组件显示今天的记录时长
【优化】
- 语音输入的识别速度`,
    },
    {
      date: '2026年8月20日',
      title: 'iOS v1.5.0 - 待办提醒',
      description: `【新增】
- 待办到点提醒
【修复】
- 横屏时输入框被遮挡`,
    },
  ],
  android: [
    {
      date: '2026年10月10日',
      title: 'Android v1.4.0 - 更快的启动',
      description: `【优化】
- 冷启动时间缩短约一半
- 列表滚动更流畅`,
    },
    {
      date: '2026年8月22日',
      title: 'Android v1.3.0 - 深色主题',
      description: `【新增】
- 跟随系统的深色主题`,
    },
  ],
  miniprogram: [
    {
      date: '2026年10月12日',
      title: '小程序 v2.0.0 - 公测版',
      description: `【重磅】
- 小程序 2.0 公测：记录、待办和印记与网页版同步
【新增】
- 微信内一键登录`,
    },
    {
      date: '2026年6月18日',
      title: '小程序 v1.2.0 - 快捷记录',
      description: `【新增】
- 从聊天中转发文字，直接生成记录`,
    },
  ],
  desktop: [
    {
      date: '2026年10月17日',
      title: '桌面端 v2.0.0 - 原生桌面应用',
      description: `【重磅】
- 全新桌面端：独立窗口、系统菜单和原生文件保存
【新增】
- 桌面小组件：今日记录与专注状态常驻桌面
【优化】
- 导出文件直接保存到你选择的位置`,
    },
    {
      date: '2026年7月5日',
      title: '桌面端 v1.2.0 - 托盘菜单',
      description: `【新增】
- 托盘菜单快速开始专注
【修复】
- 多显示器下窗口位置丢失`,
    },
  ],
}
