// The older help view's long-form content. Texts are data; guide sections are HTML shown after sanitising.

export interface LegacyArticle {
  id: string
  title: string
  summary: string
  content: string
}

export interface LegacyCategory {
  id: string
  title: string
  description: string
  /** A Bootstrap Icons class. */
  icon: string
  articles: LegacyArticle[]
}

/** A screenshot under a guide section, shown by the help image with its placeholder. */
export interface LegacyFigure {
  src: string
  alt: string
  caption?: string
}

export interface LegacyGuideSection {
  title: string
  html: string
  figures?: LegacyFigure[]
}

export interface LegacyGuide {
  id: string
  title: string
  sections: LegacyGuideSection[]
}

export interface LegacyQuestion {
  id: string
  question: string
  answer: string
}

export const coreCategories: LegacyCategory[] = [
  {
    id: 'time-record',
    title: '时间记录',
    description: '一句话记录时间，标签分类，时间线回看。',
    icon: 'bi-clock-history',
    articles: [
      {
        id: 'record-basics',
        title: '记录的基本写法',
        summary: '时间段、时长、标签和多条记录。',
        content: '<p>在记录页的输入框里写“09:00-10:00 读书 #学习”，点“保存”即可生成一条记录。</p><p>每行一条可以一次记多条；只写时长（如“读书 40分钟”）时，会从现在往前推算开始时间。</p>',
      },
      {
        id: 'record-canvas',
        title: '时间画布',
        summary: '在时间轴上拖动补记空白时段。',
        content: '<p>时间画布把一天画成一条时间轴，空白处就是还没记录的时间。按住空白处拖动，松开后填写内容即可。</p>',
      },
    ],
  },
  {
    id: 'todo',
    title: '待办与计划',
    description: '今天的待办、收集箱、周看板与月历。',
    icon: 'bi-check2-square',
    articles: [
      {
        id: 'todo-basics',
        title: '新建与完成待办',
        summary: '新建、设置时间、完成后生成记录。',
        content: '<p>在待办页点“新建”，写下要做的事。打开“安排具体时间”可以设置计划开始和结束。</p><p>完成后可以直接把它变成一条时间记录。</p>',
      },
    ],
  },
  {
    id: 'diary',
    title: '印记与周记',
    description: '每天一段话，每周一篇周记。',
    icon: 'bi-journal-text',
    articles: [
      {
        id: 'diary-basics',
        title: '写今天的印记',
        summary: '每日复盘与模板。',
        content: '<p>在印记页写下今天的感受和收获，内容会自动保存。写不出来时可以套用“今日成就”“今日反思”等模板。</p>',
      },
    ],
  },
  {
    id: 'analytics',
    title: '数据分析',
    description: '分类占比、趋势、对比与导出。',
    icon: 'bi-pie-chart',
    articles: [
      {
        id: 'analytics-basics',
        title: '看懂分析页',
        summary: '环形图、趋势与发现。',
        content: '<p>选择一个时间段，环形图展示各标签的占比；点某个标签可以看到它的细分和趋势。</p>',
      },
    ],
  },
]

export const advancedTopics: LegacyCategory[] = [
  {
    id: 'ai-analysis',
    title: 'AI 分析',
    description: '让 AI 对照计划与实际，生成周期报告。',
    icon: 'bi-stars',
    articles: [
      { id: 'ai-report', title: 'AI 报告', summary: '生成与查看报告。', content: '<p>在数据分析页可以让 AI 生成周期报告；数据没有变化时会直接打开上一份报告。</p>' },
    ],
  },
  {
    id: 'search-enhance',
    title: '搜索增强',
    description: '快捷键搜索过往记录。',
    icon: 'bi-search',
    articles: [
      { id: 'search-keys', title: '快捷搜索', summary: 'Ctrl+K 打开搜索。', content: '<p>在记录页按 Ctrl+K（macOS 为 Cmd+K）打开搜索，可以按关键词和标签查找过往记录。</p>' },
    ],
  },
  {
    id: 'data-export',
    title: '数据导出',
    description: '把记录、待办和印记导出为文件。',
    icon: 'bi-download',
    articles: [
      { id: 'export-formats', title: '导出格式', summary: 'CSV、Markdown、PDF。', content: '<p>时间线和数据分析都支持导出，常用格式有 CSV、Markdown 和 PDF；多天的导出会打包为 ZIP。</p>' },
    ],
  },
  {
    id: 'tag-management',
    title: '标签管理',
    description: '改名、合并与整理标签。',
    icon: 'bi-tags',
    articles: [
      { id: 'tag-tidy', title: '整理标签', summary: '先预览，再执行。', content: '<p>在标签管理里改名或合并标签前，系统会先预览受影响的记录数量，确认后历史记录一起更新。</p>' },
    ],
  },
]

export const supportTopics = [
  { id: 'feedback', title: '意见反馈', icon: 'bi-chat-dots' },
  { id: 'contact-us', title: '联系我们', icon: 'bi-envelope' },
] as const

export const productIntroduction = `<h2>溪笺是什么</h2>
<p>溪笺（Velquora）是一款记录与回顾时间的应用：用一句话记下做了什么，用标签整理，用待办安排，用印记和周记回顾。</p>
<h3>核心能力</h3>
<ul>
<li>一句话记录：自动识别时间段、时长和标签。</li>
<li>待办与计划：今天的待办、收集箱、周看板和月历。</li>
<li>印记与周记：每天一段话，每周一篇回顾。</li>
<li>数据分析：时间都去哪了，一目了然。</li>
</ul>`

export const quickStart = `<h2>快速开始</h2>
<ol>
<li>在记录页写下“09:00-10:00 读书 #学习”，点“保存”。</li>
<li>在待办页点“新建”，写下今天要做的一件事。</li>
<li>晚上打开印记页，写一句今天的感受。</li>
</ol>`

export const usageGuide = `<h2>使用说明</h2>
<p>先从记录开始：每做完一件事，用一句话记下来。几天之后，数据分析就能告诉你时间都去哪了。</p>
<p>标签建议从“工作”“学习”“生活”几个大类开始，需要时再细分。</p>`

export const bestPractices = `<h2>最佳实践</h2>
<ul>
<li>固定一个时间回顾：每天睡前写印记，每周日写周记。</li>
<li>标签少而稳定：大类不超过 8 个，细分最多三级。</li>
<li>计划与实际对照：用时间线的“对照”视图看偏差，而不是追求完美的计划。</li>
</ul>`

export const legacyQuestions: LegacyQuestion[] = [
  { id: 'overlap', question: '记录为什么保存不了？', answer: '通常是这段时间已经有别的记录了，调整时间避开即可。' },
  { id: 'sync', question: '多台设备的数据会同步吗？', answer: '会，登录同一个账号即可。' },
  { id: 'export', question: '可以导出数据吗？', answer: '可以，时间线和数据分析都支持导出。' },
  { id: 'timezone', question: '时间显示不对怎么办？', answer: '在设置里把时区改成你所在的地区。' },
]

export const guides: Record<string, LegacyGuide> = {
  'ios-guide': {
    id: 'ios-guide',
    title: 'iOS 使用指南',
    sections: [
      { title: '安装', html: '<p>在 App Store 搜索“溪笺”安装，用原来的账号登录。</p>' },
      { title: '快捷记录', html: '<p>把溪笺小组件添加到主屏幕，点一下即可开始记录。</p>' },
    ],
  },
  'android-guide': {
    id: 'android-guide',
    title: 'Android 使用指南',
    sections: [
      { title: '安装', html: '<p>下载安装包后打开安装；首次安装时按系统提示允许安装来自浏览器的应用。</p>' },
      { title: '登录', html: '<p>用邮箱或微信登录，数据与网页版同步。</p>' },
    ],
  },
  'miniprogram-guide': {
    id: 'miniprogram-guide',
    title: '小程序使用指南',
    sections: [
      { title: '打开小程序', html: '<p>用微信扫描小程序码，或在微信里搜索“溪笺”。</p>' },
      { title: '同步', html: '<p>用微信一键登录后，记录、待办和印记与其他客户端同步。</p>' },
    ],
  },
  'wechat-guide': {
    id: 'wechat-guide',
    title: '微信 & 快速记录',
    sections: [
      { title: '绑定微信', html: '<p>在设置的账号部分绑定微信，之后可以用微信扫码登录。</p>' },
      { title: '快速记录', html: '<p>在小程序里转发一段文字，即可生成一条记录。</p>' },
    ],
  },
  'todo-guide': {
    id: 'todo-guide',
    title: '待办任务 & 工作日历',
    sections: [
      { title: '收集箱', html: '<p>还没想好哪天做的事，先“记到收集箱”，之后再安排日期。</p>' },
      { title: '周看板与月历', html: '<p>周看板适合排一周的计划，月历适合看一个月的安排。</p>' },
    ],
  },
  'agent-guide': {
    id: 'agent-guide',
    title: 'Agent（智能体）接入',
    sections: [
      {
        title: '这是什么',
        html: '<p>让命令行编程助手、编辑器助手或聊天助手用你的个人 API 令牌替你记录时间、追加复盘、添加待办和写周记。</p>',
      },
      {
        title: '第一步：生成令牌',
        html: '<p>在设置页的“连接”里找到“第三方接入（API Token）”，点“生成 API Token”。令牌只显示一次，请立即复制保存；它能读写你的全部数据，泄露后请立即撤销并重新生成。</p>',
        figures: [
          { src: '/images/agent-skill/1.png', alt: '设置页的连接部分', caption: '设置页 · 连接' },
          { src: '/images/agent-skill/2.png', alt: '设置页的第三方接入', caption: '第三方接入（API Token）' },
          { src: '/images/agent-skill/3.png', alt: '只显示一次的 API Token', caption: '令牌只显示这一次' },
          { src: '/images/agent-skill/4.png', alt: '已生成的 API Token', caption: '关闭后，这里只显示令牌的名称和日期，可以随时撤销。' },
        ],
      },
      {
        title: '第二步：交给助手',
        html: '<p>下载 <a href="/images/agent-skill/SKILL.md" download="Velquora_SKILL.md">Velquora_SKILL.md</a>，放进助手的技能目录，并把令牌设为环境变量 <code>BREVANA_TOKEN</code>；聊天助手则可以在对话里直接提供令牌。</p>',
      },
      {
        title: '第三步：直接说',
        html: '<p>例如“记一下：上午 9 点到 11 点写方案 #工作/项目A”，或“把‘今天状态不错’追加到今日复盘”。</p>',
      },
    ],
  },
}
